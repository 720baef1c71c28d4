// The small GL child window that shows one object type's mesh, scaled by the object's
// size and seen from an orbit camera. It takes no input: the dialogs that show it
// disable it, turn its camera and set its scale.
#pragma once

#include <vector>

#include "editors/objects/preview_camera.h"
#include "editors/objects/preview_scene.h"
#include "model/records.h"
#include "platform/wnd.h"

namespace pv {
class GLWidget;
}

class L3DS;

class CObjectGLWnd : public CWnd {
public:
    CObjectGLWnd() = default;

    // The eye from the camera's angles and distance.
    void UpdateEye();
    // Loads a 3DS file; one that cannot be read shows text 49 and leaves the preview
    // empty. TRUE when loaded.
    BOOL LoadMesh(const CString& path);
    // Shows a figure read already.
    void ShowFigure(const L3DS& figure);
    // What a paint draws now.
    PreviewScene Scene() const;

    int OnCreate(void* createStruct) override;
    void OnPaint() override;

    RECT m_viewRect{};  // in the parent's client coordinates: the aspect ratio
    Point3D m_eye{3.0, 3.0, 3.0};
    Point3D m_target;
    double m_fovy = 45.0;
    std::vector<ObjectMesh> m_meshes;  // empty, or the one merged mesh
    Point3D m_scale{1.0, 1.0, 1.0};
    int m_loaded = 0;
    PreviewCamera m_camera;

private:
    pv::GLWidget* m_surface = nullptr;
};

// Width / height of a view rectangle as a real number; 1 for an empty one.
double ViewAspect(const RECT& r);
