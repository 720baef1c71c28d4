// What the object selection and properties dialogs share: the object, its typed size,
// angle and colour text, and the preview of its mesh that a drag over it turns.
#pragma once

#include <memory>

#include "editors/objects/object_gl_wnd.h"
#include "editors/objects/preview_drag.h"
#include "platform/dialog.h"
#include "roomview/color_edit.h"

class CObjectPreviewDlg : public CDialog {
public:
    CObjectPreviewDlg(UINT templateId, CWnd* parent);
    ~CObjectPreviewDlg() override;

    // With a preview, the left button turns it while held (see PreviewDrag).
    void OnLButtonDown(UINT flags, CPoint p) override;
    void OnLButtonUp(UINT flags, CPoint p) override;
    void OnMouseMove(UINT flags, CPoint p) override;
    // The typed sizes above 0 and the angle in [0, 359.99]; failing edits turn red and
    // text 74 is shown.
    BOOL ValidateInput();

    RoomObject m_object;
    int m_nameList = 0;  // which object list names the types: the language, 0-2
    CString m_objectFolder;
    CFont m_dlgFont;
    std::unique_ptr<CObjectGLWnd> m_preview;
    PreviewDrag m_drag;
    RECT m_previewRect{};
    CPlainColorEdit m_angleEdit, m_sizeZEdit, m_sizeYEdit, m_sizeXEdit;
    double m_angle = 0.0;
    double m_sizeX = 1.0, m_sizeY = 1.0, m_sizeZ = 1.0;
    CString m_colorText;

protected:
    // Scales the dialog to the screen and places the preview's rectangle; with a
    // preview, creates it there.
    void SetUpDialog(bool withPreview);
    // Reads the edits and checks them; on a failed check the dialog is repainted.
    bool TakeTypedValues();
    // The refresh button: the typed sizes, when they pass, become the preview's scale.
    void RefreshPreview();
    // The colour button, for catalogue entries 0 and 1 only.
    void ChooseColour();
    // Binds the size and angle edits (ids x, y, z, angle) and exchanges their values.
    void ExchangeSizeAndAngle(CDataExchange* dx, const int ids[4]);
    Point3D TypedSize() const { return Point3D(m_sizeX, m_sizeY, m_sizeZ); }
    // Whether a Shift drag may move the camera.
    virtual bool DragZooms() const { return true; }
};
