// Uses a window: this builds on the window layer only.
#include "platform/wnd.h"

int main()
{
    CWnd w;
    return w.GetSafeHwnd() ? 1 : 0;
}
