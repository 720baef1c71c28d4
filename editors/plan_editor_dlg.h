// The dialog every plan editor derives from: the canvas fitted to the room with its
// rulers, painting through the back buffer, the mouse routed to the ruler pan or the
// current tool, the zoom menu, the grid controls, the coordinates and the cursor.
// Enter never ends an editor; Escape, Cancel and the close box ask first when the
// editor holds edits.
#pragma once

#include <memory>

#include "editors/editor_dialogs.h"
#include "editors/plan_canvas.h"
#include "editors/plan_editor_host.h"
#include "editors/plan_navigation.h"
#include "editors/plan_tool.h"
#include "platform/dialog.h"
#include "platform/menu.h"

class CProject;
class CRoom;
class CZKR;
struct PlanPens;

class CPlanEditorDlg : public CDialog, public PlanEditorHost {
public:
    CPlanEditorDlg(UINT templateId, const NavigationConfig& config, CWnd* parent);
    ~CPlanEditorDlg() override;

    CPlanCanvas& Canvas() override { return *m_canvas; }
    PlanNavigation& Navigation() override { return m_nav; }
    EditorDialogs& Dialogs() override { return *m_dialogs; }
    void RepaintPlot() override;
    void RepaintPlan() override;
    void RepaintAll(bool erase) override;
    void ShowPopup(int index, POINT client) override;

    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint p) override;
    void OnLButtonUp(UINT flags, CPoint p) override;
    void OnMouseMove(UINT flags, CPoint p) override;
    void OnRButtonDown(UINT flags, CPoint p) override;
    BOOL HandleDialogKey(UINT vk) override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;

    CProject* m_project = nullptr;
    CRoom* m_room = nullptr;
    std::unique_ptr<CPlanCanvas> m_canvas;
    CMenu m_zoomMenu;
    int m_rulerZone = 0;
    HCURSOR m_arrowCursor = nullptr;
    CBitmap m_backBuffer;
    int m_showGrid = 0;
    int m_snapToGrid = 0;

protected:
    // Part of OnInitDialog: the canvas on the plan area fitted to the room (and the
    // drawing's extents when given), cursors, menu 133, back buffer, grid defaults.
    void SetUpPlan(const CZKR* fitDrawing = nullptr);
    // Replaces the dialogs, for editors that bring their own.
    void SetDialogs(std::unique_ptr<EditorDialogs> dialogs) { m_dialogs = std::move(dialogs); }

    virtual PlanTool* CurrentTool() = 0;
    virtual int ToolState() const = 0;
    // The editor's plan over the background, on the back buffer.
    virtual void DrawContents(CDC* dc, PlanPens& pens) = 0;
    virtual bool HasEdits() const = 0;

    PlanInput InputAt(UINT flags, CPoint p) const;
    void UpdateCursor();
    void ShowGridStep();

private:
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomValue();
    void OnShowGrid();
    void OnSnapToGrid();
    void OnGridStep();
    RECT PlanRect() const;

    PlanNavigation m_nav;
    std::unique_ptr<EditorDialogs> m_dialogs;
    bool m_pressed = false;
};
