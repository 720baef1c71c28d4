// Tool tips.
#pragma once

#include "platform/wnd.h"

constexpr DWORD TTS_ALWAYSTIP = 0x01;
constexpr DWORD TTDT_AUTOMATIC = 0;
constexpr DWORD TTDT_INITIAL = 3;

// Tips of controls, shown by Qt on hover.
class CToolTipCtrl {
public:
    BOOL Create(CWnd* parent, DWORD style = 0);
    BOOL AddTool(CWnd* wnd, const char* text);
    void UpdateTipText(const char* text, CWnd* wnd);
    void SetDelayTime(UINT delayMs);
    void SetDelayTime(DWORD which, int delayMs);
    void Activate(BOOL activate);
    // Qt follows the mouse over the tools itself: there is nothing to relay.
    void RelayEvent(MSG*) {}
    HWND m_hWnd = nullptr;
};
