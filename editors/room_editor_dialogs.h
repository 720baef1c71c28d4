// The room editor's own questions on top of the shared ones: the two heights, the
// door size, a panel's height and colour, and whether a traced wall follows an arc.
#pragma once

#include <functional>

#include "editors/editor_dialogs.h"

struct PanelRequest {
    double maxHeight = 0.0;
    double height = 0.0;
    COLORREF colour = RGB(192, 192, 192);
};

class RoomEditorDialogs : public EditorDialogs {
public:
    using EditorDialogs::EditorDialogs;

    // Working-plane and room height in metres; true after OK with 0 <= plane < height.
    virtual bool AskHeights(double& workPlane, double& height);
    // Door width and height; true after OK with both above 0.
    virtual bool AskDoorSize(double& width, double& height);
    // True after OK with 0 < height <= maxHeight.
    virtual bool AskPanel(PanelRequest& request);
    // True when the traced wall is to follow the drawing's arc (the second list entry).
    virtual bool AskFollowArc();
    // Yes/No on a text with one %s; true for Yes.
    virtual bool AskYesNoAbout(int text, const CString& name);

    // The list dialog the application offers; without it a traced wall stays straight.
    std::function<int()> listChoice;
};
