// The modal editor of one room's placed luminaires (dialog 295): the plan with the
// working list, or the room in 3D with it, the tool buttons, the side panel and the
// menu bar. The caller sets the room, the project and the placements; after IDOK it
// reads the placements back.
#pragma once

#include <memory>
#include <vector>

#include "editors/layout_editing.h"
#include "editors/luminaires/distribution.h"
#include "editors/plan_editor_dlg.h"
#include "editors/tools/distribution_step_tool.h"
#include "editors/tools/camera_3d_tool.h"
#include "editors/tools/luminaire_aim_3d_tool.h"
#include "editors/tools/luminaire_box_tool.h"
#include "editors/tools/luminaire_drag_tool.h"
#include "editors/tools/luminaire_paste_tool.h"
#include "editors/tools/luminaire_select_tool.h"
#include "editors/tools/luminaire_wall_aim_tool.h"
#include "editors/tools/zoom_tool.h"
#include "platform/controls.h"
#include "roomview/color_edit.h"
#include "roomview/room_gl_wnd.h"

extern const NavigationConfig kLayoutEditorNavigation;

enum LayoutTool {
    ltSelect = 0,
    ltBoxSelect = 1,
    ltSelectDrag = 2,
    ltAimAtPoint = 5,
    ltAimAtWall = 6,
    ltPaste = 9,
    ltZoom = 10,
    ltCamera3D = 12,
    ltAim3D = 13,
    ltSingle = 100,
};

class CLuminaireLayoutDlg : public CPlanEditorDlg {
public:
    explicit CLuminaireLayoutDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint p) override;
    void OnMouseMove(UINT flags, CPoint p) override;
    void OnCancel() override;

    // The rooms array and index the 3D view shows m_room through (it follows the array).
    void SetRoomForView(std::vector<CRoom>* rooms, int index);

    // Tool buttons and menu commands.
    void ChooseTool(int tool);
    void OnDelete();
    void OnCopy();
    void OnPaste();
    void OnAimAtPoint();
    void OnAimAtWall();
    void OnRotate90();
    void OnToggle3D();
    void OnCamera3D();
    void OnAim3D();
    void OnUndo();
    void OnNextLuminaire(int step);
    void OnResetCamera();
    void OnAccept();
    void OnExit();
    void OnDeleteOutside();
    void OnProperties();
    void OnColours();
    void OnDxfLayers();
    void OnImportDxfPoints();
    void OnApply();
    void OnCalculate();
    void OnBack();
    void OnCancelTool();
    // Starts a distribution tool at its first step.
    void StartDistribution(int firstStep);

    int CountSelected() const { return ::CountSelected(m_edit.placements); }
    bool IsPlacingTool() const { return m_toolState == ltAimAtPoint || m_toolState >= 100; }
    void UpdateToolRadios();
    void EnableToolButtons(bool allOff);
    void UpdateSidePanel();
    void UpdateOptionMenu();
    void ShowCursorCoordinates(double x, double y);
    void ShowCamera();
    int CurrentLuminaire() const { return m_view3D.currentLuminaire; }
    bool IsPreviewStep() const;
    // The panel's six value edits as texts, and back.
    PanelTexts ReadPanel() const;
    void WritePanel(const PanelTexts& t);
    void SetEditText(UINT id, const CString& text) { SetDlgItemText(id, text); }

    LayoutEditing m_edit;
    // The working list; the caller's copy in and out.
    std::vector<LuminairePlacement>& m_placements;
    int m_toolState = -1;
    int m_prevToolState = 0;
    int m_show3D = 0;
    LuminaireDistribution m_dist;
    int m_wallIndex = -1;  // the wall a parallel tool works along
    Point3D m_wallFoot;
    CRoomGLWnd m_view3D;
    CPlainColorEdit m_helpEdit;
    CComboBox m_orderCombo, m_modelCombo;
    CFont m_font;
    CToolTipCtrl m_toolTips;
    std::vector<HICON> m_toolIcons;
    std::vector<BYTE> m_savedLayerFlags;

protected:
    PlanTool* CurrentTool() override;
    int ToolState() const override { return m_toolState; }
    void DrawContents(CDC* dc, PlanPens& pens) override;
    bool HasEdits() const override;

private:
    void SetUpTexts();
    void SetUpButtons();
    void SetUpView3D();
    void FillLists();
    void RestoreLayerFlags();
    void RepaintView3D();
    void SetEdit(UINT id, const char* format, double value);
    void ShowAim3D();
    void BindCommands();
    void BindDistributionCommands();
    void BindDialogCommands();
    DistributionContext Context() const;
    bool Refused(StepOutcome outcome);
    void EndTool();

    Placements m_original;
    std::vector<CRoom>* m_viewRooms = nullptr;
    int m_viewIndex = -1;
    LuminaireSelectTool m_selectTool;
    LuminaireBoxTool m_boxTool;
    LuminaireDragTool m_dragTool;
    LuminairePasteTool m_pasteTool;
    LuminaireWallAimTool m_wallAimTool;
    ZoomTool m_zoomTool;
    Camera3DTool m_cameraTool;
    LuminaireAim3DTool m_aim3DTool;
    DistributionStepTool m_stepTool;
};
