// A room editor opened on a room of the test, driven through the layer's test hooks.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "editors/room_editor_dlg.h"
#include "lib/KPWDLL.h"
#include "model/project.h"
#include "model/room.h"
#include "platform/testhooks.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "tests/shell/shell_test_app.h"

namespace editors_test {

// Opens a room editor on the fixture's own project and room and lets a test's script act on it as
// a user would. Run wires the editor, registers the script and blocks until the dialog ends; the
// static helpers are meant for use inside that script, where the canvas exists to turn metres into
// pixels. Tests set up the room and the arc answers before Run and read the room afterwards. The
// language path is a global, so it is set before each test and emptied after it.
class RoomEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureShellTestApp();
        KPWidioma = PV_PROGRAM_DIR "/Nucleo/Nucleo1";
        pv::test::ClearMessageBoxes();
        pv::test::ClearDialogLog();
    }
    void TearDown() override { KPWidioma = ""; }

    // Opens the editor on the room and runs the script once it stands; the result of DoModal.
    INT_PTR Run(const std::function<void(CRoomEditorDlg&)>& script)
    {
        // The editor lives only as long as this call, so a script must copy out whatever a test
        // wants to check about the dialog itself.
        CRoomEditorDlg editor;
        editor.m_project = &project;
        editor.m_room = &room;
        // These point into the room itself, so a height written through them changes the fixture's
        // room directly.
        editor.m_pRoomHeight = &room.m_height;
        editor.m_pWorkPlaneHeight = &room.m_workPlane;
        // Stands in for the list question: answers leave the queue from the front, and -1 is
        // returned once it is empty. The counter goes up before that check, so unanswered
        // questions are counted too.
        editor.RoomDialogs().listChoice = [this] {
            ++arcQuestions;
            if (arcAnswers.empty()) return -1;
            int a = arcAnswers.front();
            arcAnswers.pop_front();
            return a;
        };
        // Holding the script by reference is sound because DoModal runs it before this function
        // returns.
        pv::test::OnNextDialog(IDD_ROOM_EDITOR, [&](CDialog& d) { script(static_cast<CRoomEditorDlg&>(d)); });
        return editor.DoModal();
    }

    static CPoint At(CRoomEditorDlg& d, double x, double y)
    {
        POINT p = d.m_canvas->WorldToScreen(x, y);
        return CPoint(p.x, p.y);
    }
    static void ClickAt(CRoomEditorDlg& d, double x, double y, UINT keys = 0)
    {
        pv::test::MouseMove(&d, At(d, x, y), keys);
        pv::test::Click(&d, At(d, x, y), pv::test::Button::Left, keys);
    }
    static void DragFrom(CRoomEditorDlg& d, double x0, double y0, double x1, double y1)
    {
        // Both ends are converted before the drag begins, so a view that moves during it does not
        // shift the target.
        pv::test::Drag(&d, At(d, x0, y0), At(d, x1, y1));
    }
    // A right click that picks the menu command.
    static void MenuAt(CRoomEditorDlg& d, double x, double y, UINT command)
    {
        // The pick must be waiting before the press, as the menu is answered while the press is
        // being handled.
        pv::test::QueuePopupMenuPick(command);
        pv::test::MouseDown(&d, At(d, x, y), pv::test::Button::Right);
    }
    // Traces the points free and closes on the first; the trace becomes the outline.
    static void TraceOutline(CRoomEditorDlg& d, const std::vector<std::pair<double, double>>& corners)
    {
        pv::test::PressButton(&d, IDC_ROOMED_TRACE);
        for (const auto& [x, y] : corners) ClickAt(d, x, y);
        // The second click on the first corner closes the trace, so the list must hold at least
        // one corner.
        ClickAt(d, corners[0].first, corners[0].second);
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressButton(&d, IDC_ROOMED_TRACE_TO_OUTLINE);
    }
    static void Accept(CRoomEditorDlg& d)
    {
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressButton(&d, IDC_ROOMED_ACCEPT);
    }
    // Dialog 165 answered with a height, or cancelled for a negative one.
    static void AnswerPanelDialog(const char* height)
    {
        // The pointer is captured by value because the script runs after this function has
        // returned; the text it points to must live until then, as a literal does. A null pointer
        // presses Cancel.
        pv::test::OnNextDialog(IDD_PANEL_PROPERTIES, [height](CDialog& p) {
            if (!height) return pv::test::PressButton(&p, IDCANCEL);
            pv::test::TypeText(&p, IDC_PANEL_HEIGHT, height);
            pv::test::PressButton(&p, IDOK);
        });
    }
    // Keeps the first two numbers of each group of four, the x and y, and ignores an incomplete
    // group at the end. An outline of 28 numbers gives 7 points, returned as 14 values.
    static std::vector<double> Vertices(const std::vector<double>& outline)
    {
        std::vector<double> xy;
        for (size_t i = 0; 4 * i + 3 < outline.size(); ++i) xy.insert(xy.end(), {outline[4 * i], outline[4 * i + 1]});
        return xy;
    }
    static std::vector<CString> Shown()
    {
        std::vector<CString> texts;
        for (const auto& box : pv::test::ShownMessageBoxes()) texts.push_back(box.text);
        return texts;
    }

    CProject project;
    CRoom room;
    std::deque<int> arcAnswers;
    // Grows over the whole test, across several calls of Run.
    int arcQuestions = 0;
};

}  // namespace editors_test
