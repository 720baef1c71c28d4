// Progress bars.
#pragma once

#include "platform/wnd.h"

// Positions clamp to the range; stepping past the upper end starts again at the lower.
class CProgressCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& r, CWnd* parent, UINT id);
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos);
    int GetPos() const;
    int OffsetPos(int delta);
    int SetStep(int step);
    int StepIt();
    LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override;
};
