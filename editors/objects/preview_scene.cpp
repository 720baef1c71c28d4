/*
 * Draws the object preview with fixed-function OpenGL, taking its input from a PreviewScene.
 * PaintPreviewScene supplies the context, and DrawPreviewScene sets the camera, clears, sets the
 * lights and draws the meshes, in that order. Capabilities enabled for the lighting are switched
 * off again at the end.
 */
#include "editors/objects/preview_scene.h"

#include "platform/gl.h"
#include "roomview/gl_child.h"

namespace {

// The limit is strict and holds for each component: (0.005, 0, 0.009) is black, (0.01, 0, 0) is
// not.
bool IsBlack(const Point3D& c)
{
    return c.x < 0.01 && c.y < 0.01 && c.z < 0.01;
}

void SetUpCamera(const PreviewScene& s)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The near plane at 0.1 lies inside kPreviewMinDistance (0.2), so the target is not cut away
    // at the closest zoom.
    gluPerspective(s.fovy, s.aspect, 0.1, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(s.eye.x, s.eye.y, s.eye.z, s.target.x, s.target.y, s.target.z, 0.0, 0.0, 1.0);
}

void SetUpLighting()
{
    const GLfloat position[] = {1, 1, 1, 1};
    const GLfloat ambient[] = {0.6f, 0.6f, 0.7f, 1};
    const GLfloat diffuse[] = {0.7f, 0.7f, 0.7f, 1};
    const GLfloat specular[] = {1, 1, 1, 1};
    const GLfloat materialSpecular[] = {0.3f, 0.3f, 0.3f, 1};
    glShadeModel(GL_SMOOTH);
    glFrontFace(GL_CCW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    // OpenGL transforms the position by the current modelview matrix. Set after the camera, the
    // light stays at (1, 1, 1) in the scene while the eye turns about it.
    glLightfv(GL_LIGHT1, GL_POSITION, position);
    glLightfv(GL_LIGHT1, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT1, GL_SPECULAR, specular);
    glEnable(GL_LIGHT1);
    // Lets the glColor3d calls in DrawMesh colour the lit material; without it lighting would
    // ignore them.
    glEnable(GL_COLOR_MATERIAL);
    glMaterialfv(GL_FRONT, GL_SPECULAR, materialSpecular);
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
    glMaterialf(GL_FRONT, GL_SHININESS, 128);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

// One triangle primitive each; the colour changes only with the material, and a
// material without a colour keeps the current one.
void DrawMesh(const ObjectMesh& mesh, const Point3D& scale)
{
    int material = -1;
    bool first = true;
    for (const MeshTriangle& t : mesh.triangles) {
        if (first || t.material != material) {
            material = t.material;
            first = false;
            if (material >= 0 && material < int(mesh.materialColours.size())) {
                const Point3D& c = mesh.materialColours[size_t(material)];
                glColor3d(c.x, c.y, c.z);
            }
        }
        glBegin(GL_TRIANGLES);
        // Scaling each axis here leaves the matrices alone: (2, 1, 1) with scale (0.5, 1, 3) is
        // drawn at (1, 1, 3).
        for (const Point3D& v : t.vertex) glVertex3d(v.x * scale.x, v.y * scale.y, v.z * scale.z);
        glEnd();
    }
}

}  // namespace

bool PreviewBackgroundIsWhite(const PreviewScene& scene)
{
    if (!scene.loaded || !scene.meshes) return false;
    for (const ObjectMesh& mesh : *scene.meshes)
        for (const Point3D& c : mesh.materialColours)
            if (IsBlack(c)) return true;
    return false;
}

void DrawPreviewScene(const PreviewScene& scene)
{
    SetUpCamera(scene);
    float background = PreviewBackgroundIsWhite(scene) ? 1.0f : 0.0f;
    // glClear fills with this colour, so it must be set first.
    glClearColor(background, background, background, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetUpLighting();
    if (scene.loaded && scene.meshes)
        for (const ObjectMesh& mesh : *scene.meshes) DrawMesh(mesh, scene.scale);
    glFlush();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT1);
}

BOOL PaintPreviewScene(CDC* dc, const PreviewScene& scene)
{
    // The drawing goes in as a callback because its GL calls need a current context.
    return PaintWithGLContext(dc, [&] { DrawPreviewScene(scene); });
}
