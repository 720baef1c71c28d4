// An objects editor opened on a 10 x 10 m room of the installed program folder, with
// the object dialogs scripted as a user answers them or answered by the test directly.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "editors/object_editor_dlg.h"
#include "lib/KPWDLL.h"
#include "model/project.h"
#include "model/room.h"
#include "platform/testhooks.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "tests/shell/shell_test_app.h"
#include "tests/test_rooms.h"

namespace editors_test {

// Catalogue entries of the installed object folder.
constexpr int kTable = 2, kChair = 3, kCabinet = 4;

// Answers the editor's object dialogs from queues; an empty queue cancels.
struct ObjectAnswers {
    std::deque<std::function<void(RoomObject&, Point3D&)>> types;
    std::deque<std::function<void(RoomObject&)>> properties;
    std::deque<double> angles;
    int asked = 0;
};

class AnsweredObjectDialogs : public ObjectEditorDialogs {
public:
    AnsweredObjectDialogs(CWnd* owner, const ObjectDialogContext& c, ObjectAnswers& a)
        : ObjectEditorDialogs(owner, c), m_a(a)
    {
    }
    bool ChooseType(RoomObject& object, Point3D& typed) override
    {
        ++m_a.asked;
        if (m_a.types.empty()) return false;
        m_a.types.front()(object, typed);
        m_a.types.pop_front();
        return true;
    }
    bool EditObject(RoomObject& object) override
    {
        ++m_a.asked;
        if (m_a.properties.empty()) return false;
        m_a.properties.front()(object);
        m_a.properties.pop_front();
        return true;
    }
    bool EditAngle(double& angle) override
    {
        ++m_a.asked;
        if (m_a.angles.empty()) return false;
        angle = m_a.angles.front();
        m_a.angles.pop_front();
        return true;
    }

private:
    ObjectAnswers& m_a;
};

// The type a user picks in the selection dialog: catalogue entry, size, angle.
inline std::function<void(RoomObject&, Point3D&)> PickType(int index, Point3D size, double angle = 0)
{
    return [=](RoomObject& o, Point3D& typed) {
        o.catalogueIndex = index;
        o.name = "";
        o.size = size;
        o.angle = angle;
        typed = size;
    };
}

class ObjectEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureShellTestApp();
        KPWidioma = PV_PROGRAM_DIR "/Nucleo/Nucleo1";
        project.m_baseFolder = PV_PROGRAM_DIR;
        project.m_language = 1;
        room = SquareRoom(10);
        room.DiscretizeOutline(20);
    }
    void TearDown() override { KPWidioma = ""; }

    INT_PTR Run(const std::function<void(CObjectEditorDlg&)>& script)
    {
        CObjectEditorDlg editor;
        editor.m_project = &project;
        editor.m_room = &room;
        for (const RoomObject& o : room.m_objects) {
            editor.m_objects.emplace_back();
            editor.m_objects.back() = o;
        }
        pv::test::OnNextDialog(IDD_OBJECT_EDITOR, [&](CDialog& d) {
            auto& e = static_cast<CObjectEditorDlg&>(d);
            if (!realDialogs) e.SetObjectDialogs(std::make_unique<AnsweredObjectDialogs>(&e, context, answers));
            script(e);
        });
        INT_PTR result = editor.DoModal();
        accepted = editor.m_objects;
        return result;
    }

    static CPoint At(CObjectEditorDlg& d, double x, double y)
    {
        POINT p = d.m_canvas->WorldToScreen(x, y);
        return CPoint(p.x, p.y);
    }
    static void ClickAt(CObjectEditorDlg& d, double x, double y, UINT keys = 0)
    {
        pv::test::MouseMove(&d, At(d, x, y), keys);
        pv::test::Click(&d, At(d, x, y), pv::test::Button::Left, keys);
    }
    static CString Text(CDialog& d, UINT id)
    {
        CString t;
        d.GetDlgItemText(id, t);
        return t;
    }

    CProject project;
    CRoom room;
    ObjectAnswers answers;
    ObjectDialogContext context;
    // The object dialogs as the program opens them, scripted through the test hooks.
    bool realDialogs = false;
    std::vector<RoomObject> accepted;
};

}  // namespace editors_test
