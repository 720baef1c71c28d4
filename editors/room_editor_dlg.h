// The modal editor of one room's geometry (dialog 296): its outline with arc walls,
// doors, vertical panels and heights, traced over the linked drawing if wanted. It
// works on copies; its accept button writes them into the room and closes.
#pragma once

#include <memory>
#include <vector>

#include "editors/plan_editor_dlg.h"
#include "editors/room_editing.h"
#include "editors/room_editor_dialogs.h"
#include "editors/tools/door_place_tool.h"
#include "editors/tools/element_select_tool.h"
#include "editors/tools/outline_insert_tool.h"
#include "editors/tools/outline_vertex_tool.h"
#include "editors/tools/panel_line_tool.h"
#include "editors/tools/trace_tool.h"
#include "editors/tools/zoom_tool.h"
#include "platform/controls.h"
#include "roomview/color_edit.h"

// The room editor's navigation: zoom mode 5, pick tolerance refreshed, snapping on at the start.
extern const NavigationConfig kRoomEditorNavigation;

enum RoomEditMode {
    rmDragVertex = 0,
    rmArcWall = 1,
    rmInsertVertex = 2,
    rmZoom = 5,
    rmPlaceDoor = 7,
    rmTrace = 14,
    rmSelectDoors = 70,
    rmPanelLine = 80,
    rmSelectPanels = 81,
};

class CRoomEditorDlg : public CPlanEditorDlg {
public:
    explicit CRoomEditorDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnMouseMove(UINT flags, CPoint p) override;

    void SetMode(int mode);
    void OnDeleteVertex();
    void OnTypeVertex();
    void OnHeights();
    void OnUndo();
    void OnDoorSize();
    void OnDeleteDoors();
    void OnDxfLayers();
    void OnTraceToOutline();
    void OnDeletePanels();
    void OnPanelProperties();
    void OnPanelsFromDxf();
    void OnImportOutline();
    void OnExportOutline();
    void OnAccept();
    RoomEditorDialogs& RoomDialogs() { return *m_roomDialogs; }
    // Replaces the editor's questions (before DoModal).
    void SetRoomDialogs(std::unique_ptr<RoomEditorDialogs> dialogs);

    double* m_pRoomHeight = nullptr;
    double* m_pWorkPlaneHeight = nullptr;
    int m_mode = rmDragVertex;
    RoomEditing m_edit;
    // Door size offered for new doors; the project's defaults take it on accept.
    double m_doorWidth = 0.0;
    double m_doorHeight = 0.0;
    CPlainColorEdit m_helpEdit;
    CPlainColorEdit m_coordEdit;
    CFont m_font;
    CToolTipCtrl m_toolTips;
    std::vector<HICON> m_icons;

protected:
    PlanTool* CurrentTool() override;
    int ToolState() const override { return m_mode; }
    void DrawContents(CDC* dc, PlanPens& pens) override;
    bool HasEdits() const override;

private:
    void SetUpButtons();
    void SetUpMenu();
    void UpdateModeControls();
    void UpdateUndoButton();
    void CheckMenuPair(UINT on, UINT off);
    // Writes the working copies into the room; false (with its message) when the outline is refused.
    bool WriteBack();
    void DrawOutline(CDC* dc, PlanPens& pens) const;
    void DrawElements(CDC* dc, PlanPens& pens) const;

    RoomEditorDialogs* m_roomDialogs = nullptr;
    OutlineVertexTool m_dragTool;
    OutlineVertexTool m_arcTool;
    OutlineInsertTool m_insertTool;
    ZoomTool m_zoomTool;
    DoorPlaceTool m_doorTool;
    ElementSelectTool m_doorSelectTool;
    TraceTool m_traceTool;
    PanelLineTool m_panelTool;
    ElementSelectTool m_panelSelectTool;
};
