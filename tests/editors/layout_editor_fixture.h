// A luminaire layout editor opened on a 10 x 8 m room with one 1000 x 200 mm model,
// driven through the layer's test hooks.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "editors/layout_editor_dlg.h"
#include "lib/KPWDLL.h"
#include "model/project.h"
#include "model/room.h"
#include "platform/testhooks.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "tests/shell/shell_test_app.h"
#include "tests/editors/placements.h"
#include "tests/test_rooms.h"

namespace editors_test {

class LayoutEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureShellTestApp();
        KPWidioma = PV_PROGRAM_DIR "/Nucleo/Nucleo1";
        rooms.push_back(MakeRoom({{0, 0}, {0, 8}, {10, 8}, {10, 0}, {0, 0}}, 3.0));
        LuminaireModel m;
        m.MODELO = "EXIT-100";
        m.DIMX = 1000;
        m.DIMY = 200;
        rooms[0].m_models = {m};
        rooms[0].DiscretizeOutline(20);
    }
    void TearDown() override { KPWidioma = ""; }

    CRoom& Room() { return rooms[0]; }

    // Opens the editor on the room's placements and runs the script once it stands;
    // the result of DoModal. After it, placements holds the editor's list.
    INT_PTR Run(const std::function<void(CLuminaireLayoutDlg&)>& script)
    {
        CLuminaireLayoutDlg editor;
        editor.m_project = &project;
        editor.m_room = &Room();
        editor.SetRoomForView(&rooms, 0);
        editor.m_placements = Room().m_placements;
        pv::test::OnNextDialog(IDD_LUMINAIRE_LAYOUT,
                               [&](CDialog& d) { script(static_cast<CLuminaireLayoutDlg&>(d)); });
        INT_PTR result = editor.DoModal();
        placements = editor.m_placements;
        return result;
    }

    static CPoint At(CLuminaireLayoutDlg& d, double x, double y)
    {
        POINT p = d.m_canvas->WorldToScreen(x, y);
        return CPoint(p.x, p.y);
    }
    static void ClickAt(CLuminaireLayoutDlg& d, double x, double y, UINT keys = 0)
    {
        pv::test::Click(&d, At(d, x, y), pv::test::Button::Left, keys);
    }
    static void Menu(CLuminaireLayoutDlg& d, UINT id) { d.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0)); }
    // Types the panel's values, in the order of its edits 1006, 1009, 1010 ..., and applies.
    static void Apply(CLuminaireLayoutDlg& d, std::initializer_list<const char*> values)
    {
        const UINT ids[6] = {IDC_LAYOUT_VALUE_1, IDC_LAYOUT_VALUE_2, IDC_LAYOUT_VALUE_3,
                             IDC_LAYOUT_VALUE_4, IDC_LAYOUT_VALUE_5, IDC_LAYOUT_VALUE_6};
        int i = 0;
        for (const char* v : values) pv::test::TypeText(&d, int(ids[i++]), v);
        pv::test::PressButton(&d, IDC_LAYOUT_APPLY);
    }
    static CString Text(CDialog& d, UINT id)
    {
        CString t;
        d.GetDlgItemText(id, t);
        return t;
    }

    CProject project;
    std::vector<CRoom> rooms;
    Placements placements;
};

}  // namespace editors_test
