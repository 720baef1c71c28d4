// The dialogs and message boxes an editor's tools open, in one place: the value and
// point inputs, the control-point properties, questions and messages by text number.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

class CWnd;
class CControlPointDlg;

struct ValueRequest {
    CString label;
    CString unit;
    CString caption;
    double low = 0.0;
    double high = 0.0;
    int checkRange = 0;
    double value = 0.0;  // shown first; the typed value after OK
};

class EditorDialogs {
public:
    explicit EditorDialogs(CWnd* owner) : m_owner(owner) {}
    virtual ~EditorDialogs() = default;

    // True after OK.
    virtual bool AskValue(ValueRequest& request);
    virtual bool AskPoint(const CString& caption, double& x, double& y);
    virtual bool AskControlPoint(CControlPointDlg& dialog);
    // True for Yes.
    virtual bool AskYesNo(int text);
    virtual void Tell(int text);

private:
    CWnd* m_owner;
};
