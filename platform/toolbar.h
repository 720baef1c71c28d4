// The frame's flat toolbar: buttons cut from a strip of 16 x 15 images, with separators.
#pragma once

#include "platform/wnd.h"

#include <vector>

class QAction;
class CFrameWnd;

// Buttons in order; a command of 0 is a separator. Image i of the strip goes to the
// i-th button that is not a separator.
struct ToolbarTemplate {
    UINT id = 0;
    UINT bitmap = 0;
    int imageWidth = 16;
    int imageHeight = 15;
    std::vector<UINT> buttons = {};
};

constexpr DWORD TBSTYLE_FLAT = 0x0800;
constexpr DWORD CBRS_TOP = 0x2000;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0040;
constexpr UINT AFX_IDW_TOOLBAR = 59392;

class CToolBar : public CWnd {
public:
    // On a frame: the bar goes to its top edge.
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                  CRect borders = CRect(0, 0, 0, 0), UINT id = AFX_IDW_TOOLBAR);
    // FALSE when no toolbar table or strip bitmap has the id.
    BOOL LoadToolBar(UINT id);
    void EnableDocking(DWORD alignment) { (void)alignment; }
    int GetCount() const { return int(m_commands.size()); }
    UINT GetItemID(int index) const { return m_commands[size_t(index)]; }
    // Presses the button at index as a click does.
    void PressButton(int index);
    // The tip the frame gives for the button at index, asked as a hover asks it.
    CString TipFor(int index);

private:
    std::vector<UINT> m_commands;
    std::vector<QAction*> m_actions;
};

namespace pv {
void RegisterToolbarTemplate(const ToolbarTemplate* t);
}
