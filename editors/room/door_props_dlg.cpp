/*
 * Exchanges a door's width and height with two edit fields, DoDataExchange serving both
 * directions.
 */
#include "editors/room/door_props_dlg.h"

#include "editors/room/dialog_setup.h"
#include "platform/ddx.h"
#include "resources/control_ids.h"

BOOL CDoorPropsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    PrepareRoomDialog(this, m_font, 363);
    SetDlgItemText(IDC_DOOR_WIDTH_LABEL, LabelText(364));
    SetDlgItemText(IDC_DOOR_HEIGHT_LABEL, LabelText(213));
    // Copies the members into the fields, so callers set them before opening.
    UpdateData(FALSE);
    return TRUE;
}

void CDoorPropsDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_DOOR_WIDTH, m_width);
    DDX_Text(dx, IDC_DOOR_HEIGHT, m_height);
}
