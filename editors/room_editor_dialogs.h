// The room editor's own questions on top of the shared ones: the two heights, the
// door size, panels' height and colour, whether a traced wall follows an arc, the
// outline file's name and the accept question about the room.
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
    RoomEditorDialogs(CWnd* owner) : EditorDialogs(owner), m_owner(owner) {}

    // Dialog 186; true after OK.
    virtual bool AskHeights(double& workPlane, double& height);
    // Dialog 160; true after OK with both above 0 (else text 74 and nothing changes).
    virtual bool AskDoorSize(double& width, double& height);
    // Dialog 165 for new or several panels (the ends not edited); true after OK.
    virtual bool AskPanel(PanelRequest& request);
    // True when the traced wall is to follow the drawing's arc (the second list entry).
    virtual bool AskFollowArc();
    // The outline file to read (open) or write; false when cancelled.
    virtual bool AskOutlineFile(bool open, CString& path);
    // Yes/No on a text with one %s filled with the name; true for Yes.
    virtual bool AskYesNoAbout(int text, const CString& name);

    // The list dialog the application offers; without it a traced wall stays straight.
    std::function<int()> listChoice;

private:
    CWnd* m_owner;
};

// The text with its first %s replaced by the name and %% by %; any other % stays as it is.
CString FillName(const CString& text, const CString& name);
