// The modal editor of one room's evacuation routes and control points (dialog 291).
// It works on copies; its accept button writes them into the room and closes.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "editors/plan_editor_dlg.h"
#include "editors/route_editing.h"
#include "editors/tools/floor_point_tool.h"
#include "editors/tools/new_route_tool.h"
#include "editors/tools/route_box_tool.h"
#include "editors/tools/route_select_tool.h"
#include "editors/tools/wall_point_tool.h"
#include "editors/tools/zoom_tool.h"
#include "platform/controls.h"
#include "roomview/color_edit.h"

// The route editor's navigation: zoom tool 5, pick tolerance refreshed, snapping on at the start.
extern const NavigationConfig kRouteEditorNavigation;

enum RouteTool { rtSelect = 0, rtBoxSelect = 1, rtZoom = 5, rtNewRoute = 6, rtFloorPoint = 7, rtWallPoint = 8 };

class CRouteEditorDlg : public CPlanEditorDlg {
public:
    explicit CRouteEditorDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    void OnDelete();
    void OnProperties();
    void OnUndo();
    void OnApply();
    void ShowSelection();
    void ShowExplanation();
    void SyncToolButtons();
    // The points collected so far for a new route.
    const std::vector<Point3D>& CollectedRoutePoints() const { return m_newRouteTool.Points(); }

    CPlainColorEdit m_explainEdit;
    CPlainColorEdit m_selectionEdit;
    CPlainColorEdit m_coordEdit;
    CFont m_font;
    int m_tool = rtSelect;
    CToolTipCtrl m_toolTips;
    std::vector<HICON> m_toolIcons;
    RouteEditing m_edit;

protected:
    PlanTool* CurrentTool() override;
    int ToolState() const override { return m_tool; }
    void DrawContents(CDC* dc, PlanPens& pens) override;
    bool HasEdits() const override;

private:
    void ChooseTool(int tool);
    void SetUpControls();
    void SetUpButtons();
    void EditSeveral(const class CControlPointDlg& d);

    RouteSelectTool m_selectTool;
    RouteBoxTool m_boxTool;
    ZoomTool m_zoomTool;
    NewRouteTool m_newRouteTool;
    FloorPointTool m_floorTool;
    WallPointTool m_wallTool;
};
