/*
 * Opens the editor's modal dialogs, fills them before DoModal and copies results out only after
 * OK, so a cancelled dialog leaves the caller's arguments untouched. EditObject and EditAngle
 * share one dialog class, told apart by m_hasPreview.
 */
#include "editors/object_editor_dialogs.h"

#include "editors/objects/object_props_dlg.h"
#include "editors/objects/object_select_dlg.h"

bool ObjectEditorDialogs::ChooseType(RoomObject& object, Point3D& typedSize)
{
    CObjectSelectDlg d(m_owner);
    d.m_object = object;
    d.m_objectFolder = m_context.objectFolder;
    d.m_nameList = m_context.nameList;
    d.m_defaultSizeTable = m_context.defaultSizes;
    if (d.DoModal() != IDOK) return false;
    object = d.m_object;
    typedSize = Point3D(d.m_sizeX, d.m_sizeY, d.m_sizeZ);
    return true;
}

bool ObjectEditorDialogs::EditObject(RoomObject& object)
{
    CObjectPropertiesDlg d(m_owner);
    d.m_hasPreview = 1;
    d.m_object = object;
    d.m_objectFolder = m_context.objectFolder;
    d.m_nameList = m_context.nameList;
    if (d.DoModal() != IDOK) return false;
    object = d.m_object;
    return true;
}

bool ObjectEditorDialogs::EditAngle(double& angle)
{
    CObjectPropertiesDlg d(m_owner);
    // The caller's angle is not handed to the dialog; it is only written on OK.
    d.m_hasPreview = 0;
    if (d.DoModal() != IDOK) return false;
    angle = d.m_angle;
    return true;
}
