// A route editor opened on a 10 x 10 m room, driven through the layer's test hooks.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "editors/route_editor_dlg.h"
#include "lib/KPWDLL.h"
#include "model/project.h"
#include "model/room.h"
#include "platform/testhooks.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "tests/shell/shell_test_app.h"

namespace editors_test {

inline EvacuationRoute Route(const char* name, std::vector<Point3D> vertices, double target = 1)
{
    EvacuationRoute r;
    r.name = name;
    r.vertices = vertices;
    r.pointCount = int(vertices.size());
    r.requiredIlluminance = target;
    return r;
}

inline ControlPoint Point(const char* name, Point3D at, double target = 5)
{
    ControlPoint p;
    p.name = name;
    p.position = at;
    p.normal = Point3D(0, 0, 1);
    p.requiredIlluminance = target;
    return p;
}

class RouteEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureShellTestApp();
        // The installed English language and explanation files.
        KPWidioma = PV_PROGRAM_DIR "/Nucleo/Nucleo1";
        room.DiscretizeOutline(20);
    }
    void TearDown() override { KPWidioma = ""; }

    // Opens the editor on the room and runs the script once it stands; the result of DoModal.
    INT_PTR Run(const std::function<void(CRouteEditorDlg&)>& script)
    {
        CRouteEditorDlg editor;
        editor.m_project = &project;
        editor.m_room = &room;
        pv::test::OnNextDialog(IDD_ROUTE_EDITOR, [&](CDialog& d) { script(static_cast<CRouteEditorDlg&>(d)); });
        return editor.DoModal();
    }

    static CPoint At(CRouteEditorDlg& d, double x, double y)
    {
        POINT p = d.m_canvas->WorldToScreen(x, y);
        return CPoint(p.x, p.y);
    }
    static void ClickAt(CRouteEditorDlg& d, double x, double y, UINT keys = 0)
    {
        pv::test::Click(&d, At(d, x, y), pv::test::Button::Left, keys);
    }
    // Dialog 134 answered by the script, or cancelled when it is null.
    static void AnswerPointDialog(std::function<void(CDialog&)> script)
    {
        pv::test::OnNextDialog(IDD_CONTROL_POINT, [script](CDialog& d) {
            if (script) script(d);
            else pv::test::PressButton(&d, IDCANCEL);
        });
    }
    static CString Text(CDialog& d, UINT id)
    {
        CString t;
        d.GetDlgItemText(id, t);
        return t;
    }

    CProject project;
    CRoom room;
};

}  // namespace editors_test
