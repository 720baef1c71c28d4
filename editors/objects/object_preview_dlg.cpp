/*
 * Carries typed values from the edits to the preview and lets the mouse turn the mesh. Values are
 * first exchanged into the members, then validated, and only then used as the preview's scale, so
 * a rejected entry leaves the picture as it was. Derived dialogs supply the control ids and choose
 * whether a preview exists.
 */
#include "editors/objects/object_preview_dlg.h"

#include "editors/objects/object_dialog_support.h"
#include "lib/KPWDLL.h"
#include "platform/ddx.h"
#include "platform/wnddc.h"

CObjectPreviewDlg::CObjectPreviewDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CObjectPreviewDlg::~CObjectPreviewDlg() = default;

void CObjectPreviewDlg::SetUpDialog(bool withPreview)
{
    {
        // The inner block releases the client DC before the preview child is created.
        CClientDC dc(this);
        KPWRegeneraDialogo(&dc, this, &m_dlgFont, 1);
    }
    m_previewRect = ObjectPreviewRect();
    if (withPreview) m_preview.reset(CreateObjectPreview(this, m_previewRect));
}

bool CObjectPreviewDlg::TakeTypedValues()
{
    // The exchange comes first because validation reads the size members, not the edit texts.
    if (!UpdateData(TRUE)) return false;
    if (ValidateInput()) return true;
    Invalidate();
    return false;
}

void CObjectPreviewDlg::RefreshPreview()
{
    if (!TakeTypedValues()) return;
    // There is no null check here, so the dialog must have been set up with a preview.
    m_preview->m_scale = TypedSize();
    m_preview->Invalidate(FALSE);
}

void CObjectPreviewDlg::ChooseColour()
{
    // Other catalogue entries keep their colour, and the chooser does not open for them.
    if (m_object.catalogueIndex != 0 && m_object.catalogueIndex != 1) return;
    if (ChooseObjectColour(this, m_object, m_colorText)) UpdateData(FALSE);
}

BOOL CObjectPreviewDlg::ValidateInput()
{
    CPlainColorEdit* const sizes[3] = {&m_sizeXEdit, &m_sizeYEdit, &m_sizeZEdit};
    return ValidateObjectInput(TypedSize(), sizes, m_angleEdit) ? TRUE : FALSE;
}

void CObjectPreviewDlg::ExchangeSizeAndAngle(CDataExchange* dx, const int ids[4])
{
    // The edits must be bound before validation, which colours them through these members.
    DDX_Control(dx, ids[3], m_angleEdit);
    DDX_Control(dx, ids[2], m_sizeZEdit);
    DDX_Control(dx, ids[1], m_sizeYEdit);
    DDX_Control(dx, ids[0], m_sizeXEdit);
    DDX_Text(dx, ids[0], m_sizeX);
    DDX_Text(dx, ids[1], m_sizeY);
    DDX_Text(dx, ids[2], m_sizeZ);
    DDX_Text(dx, ids[3], m_angle);
}

void CObjectPreviewDlg::OnLButtonDown(UINT, CPoint p)
{
    // Without a preview no drag begins, though button release and movement are still passed on.
    if (m_preview) m_drag.Down(this, p);
}

void CObjectPreviewDlg::OnLButtonUp(UINT, CPoint)
{
    m_drag.Up(this);
}

void CObjectPreviewDlg::OnMouseMove(UINT flags, CPoint p)
{
    // The rectangle is in the dialog's client coordinates, like the mouse point, because the
    // disabled preview lets the dialog receive the mouse.
    m_drag.Move(this, flags, p, m_previewRect, m_preview.get(), DragZooms());
}
