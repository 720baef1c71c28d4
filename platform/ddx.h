// Data exchange between dialog members and controls (DoDataExchange).
#pragma once

#include "platform/cstring.h"
#include "platform/wnd.h"

#include <stdexcept>

class CDataExchange {
public:
    CDataExchange(CWnd* dlg, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlg) {}
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    // The control of the next exchange; a failure returns the focus to it.
    CWnd* PrepareCtrl(int id);
    CWnd* PrepareEditCtrl(int id);
    // Gives the focus back to the last prepared control and abandons the exchange.
    [[noreturn]] void Fail();

private:
    CWnd* m_last = nullptr;
    bool m_lastIsEdit = false;
};

namespace pv {
struct DataExchangeFailure : std::runtime_error {
    DataExchangeFailure() : std::runtime_error("data exchange failed") {}
};
}  // namespace pv

// Binds a window object to the control: it receives the control's messages from then on.
void DDX_Control(CDataExchange* dx, int id, CWnd& ctl);
void DDX_Text(CDataExchange* dx, int id, CString& value);
// Numbers: shown as "%d", and doubles and floats in general format with 15 and 6
// significant digits; text that is not a number shows a message and fails the exchange.
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked radio in the group that starts at id, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);

namespace pv {
// The number at the start of text with only blanks around it, as the exchange reads it.
bool ParseExchangeInt(const char* text, int& value);
bool ParseExchangeDouble(const char* text, double& value);
}  // namespace pv
