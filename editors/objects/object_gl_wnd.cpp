/*
 * Holds one mesh with its camera, scale and view rectangle, and hands them to the painter as a
 * PreviewScene. The scene is rebuilt at each paint, so a changed scale or eye needs just an
 * invalidation, but a changed camera shows only after UpdateEye.
 */
#include "editors/objects/object_gl_wnd.h"

#include "lib/KPWDLL.h"
#include "model/figure_mesh.h"
#include "model/l3ds.h"
#include "platform/cursor.h"
#include "platform/msgbox.h"
#include "platform/wnddc.h"
#include "roomview/gl_child.h"

double ViewAspect(const RECT& r)
{
    // The cast in the division keeps the fraction: 300 by 200 gives 1.5, not 1.
    int height = r.bottom - r.top;
    return height != 0 ? double(r.right - r.left) / height : 1.0;
}

void CObjectGLWnd::UpdateEye()
{
    m_eye = PreviewEye(m_camera);
}

BOOL CObjectGLWnd::LoadMesh(const CString& path)
{
    CWaitCursor wait;
    // Emptied before loading, so a failed load does not leave the previous mesh on show.
    m_meshes.clear();
    L3DS figure;
    m_loaded = figure.LoadFile(path) ? 1 : 0;
    if (!m_loaded) {
        AfxMessageBox(KPWT(49), MB_OK);
        return FALSE;
    }
    ShowFigure(figure);
    return TRUE;
}

void CObjectGLWnd::ShowFigure(const L3DS& figure)
{
    m_meshes.assign(1, FigureMesh(figure));
    m_loaded = 1;
}

PreviewScene CObjectGLWnd::Scene() const
{
    PreviewScene s;
    // The scene points at the window's own meshes, so it must not outlive the window.
    s.meshes = &m_meshes;
    s.loaded = m_loaded == 1;
    s.scale = m_scale;
    s.eye = m_eye;
    s.target = m_target;
    s.fovy = m_fovy;
    s.aspect = ViewAspect(m_viewRect);
    return s;
}

int CObjectGLWnd::OnCreate(void* createStruct)
{
    // The window must exist before the GL surface is made on it; returning -1 cancels its
    // creation.
    if (CWnd::OnCreate(createStruct) == -1) return -1;
    m_surface = CreateGLSurface(this, [this](CDC* dc) { PaintPreviewScene(dc, Scene()); });
    return 0;
}

void CObjectGLWnd::OnPaint()
{
    CPaintDC dc(this);
    PaintGLChild(this, m_surface, dc, [this](CDC* target) { PaintPreviewScene(target, Scene()); });
}
