// The shared editor dialog: a dragging tool whose release never came hears of it at
// the next move, and a double click reaches no tool as a second press.
#include "tests/editors/editor_fixture.h"

#include "editors/plan_editor_dlg.h"

namespace {

using editors_test::RouteEditorTest;
using PlanEditorBase = RouteEditorTest;

struct DragTool : PlanTool {
    bool CapturesMouse() const override { return true; }
    void Press(const PlanInput&) override { ++presses; }
    void Release(const PlanInput&) override { ++releases; }
    void CaptureLost() override { ++lost; }
    int presses = 0, releases = 0, lost = 0;
};

// An editor on the route editor's template with one dragging tool and no edits of its own.
class DragEditor : public CPlanEditorDlg {
public:
    DragEditor() : CPlanEditorDlg(IDD_ROUTE_EDITOR, NavigationConfig{}, nullptr) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetUpPlan();
        return TRUE;
    }
    DragTool tool;

protected:
    PlanTool* CurrentTool() override { return &tool; }
    int ToolState() const override { return 1; }
    void DrawContents(CDC*, PlanPens&) override {}
    bool HasEdits() const override { return false; }
};

TEST_F(PlanEditorBase, ALostReleaseEndsTheDragAndADoubleClickIsNoSecondPress)
{
    DragEditor editor;
    editor.m_project = &project;
    editor.m_room = &room;
    pv::test::OnNextDialog(IDD_ROUTE_EDITOR, [&](CDialog& d) {
        POINT p = editor.m_canvas->WorldToScreen(5, 5);
        pv::test::MouseDown(&d, CPoint(p.x, p.y));
        pv::test::MouseMove(&d, CPoint(p.x + 5, p.y), MK_LBUTTON);  // still held: the drag goes on
        EXPECT_EQ(editor.tool.lost, 0);
        pv::test::MouseMove(&d, CPoint(p.x + 9, p.y), 0);  // the button is up but no release came
        EXPECT_EQ(editor.tool.lost, 1);
        pv::test::MouseMove(&d, CPoint(p.x + 12, p.y), 0);
        EXPECT_EQ(editor.tool.lost, 1);
        pv::test::DoubleClick(&d, CPoint(p.x, p.y));
        EXPECT_EQ(editor.tool.presses, 2);
        EXPECT_EQ(editor.tool.releases, 2);
        pv::test::PressKey(&d, VK_ESCAPE);  // no edits: closes without asking
    });
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
}

}  // namespace
