#include "editors/object_editor_dialogs.h"

// Dialogs 259 and 149 come with the object dialogs; until they are there the editor
// offers no type and changes no properties.
bool ObjectEditorDialogs::ChooseType(RoomObject& object, Point3D& typedSize)
{
    (void)object;
    (void)typedSize;
    return false;
}

bool ObjectEditorDialogs::EditObject(RoomObject& object)
{
    (void)object;
    return false;
}

bool ObjectEditorDialogs::EditAngle(double& angle)
{
    (void)angle;
    return false;
}
