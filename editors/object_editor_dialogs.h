// The dialogs the objects editor's tools open: the type of new objects (dialog 259) and
// the properties of one object or the angle of several (dialog 149).
#pragma once

#include "model/records.h"
#include "platform/cstring.h"

class CWnd;
class DefaultSizeTable;

struct ObjectDialogContext {
    CString objectFolder;  // program folder + "\obj"
    int nameList = 0;      // the project's language
    const DefaultSizeTable* defaultSizes = nullptr;
};

class ObjectEditorDialogs {
public:
    ObjectEditorDialogs(CWnd* owner, const ObjectDialogContext& context) : m_owner(owner), m_context(context) {}
    virtual ~ObjectEditorDialogs() = default;

    // On OK object holds the chosen type, size and angle, typedSize the sizes typed.
    virtual bool ChooseType(RoomObject& object, Point3D& typedSize);
    // One object: every field. True after OK.
    virtual bool EditObject(RoomObject& object);
    // Several objects: their angle, offered as 0.
    virtual bool EditAngle(double& angle);

protected:
    CWnd* m_owner;
    const ObjectDialogContext& m_context;
};
