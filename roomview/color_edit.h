// Edit controls that paint their text and background in colours of their own, and the
// range test of an edit's number.
#pragma once

#include "platform/controls.h"
#include "platform/gdi.h"

#include <memory>

// Paints its colours once SetColors has given them; the parent's defaults before.
class CPlainColorEdit : public CEdit {
public:
    void SetColors(COLORREF text, COLORREF background);
    HBRUSH CtlColor(CDC* dc, UINT ctlColor) override;

    COLORREF TextColor() const { return m_textColor; }
    COLORREF BackgroundColor() const { return m_backgroundColor; }
    const CBrush* BackgroundBrush() const { return m_backgroundBrush.get(); }

private:
    std::unique_ptr<CBrush> m_backgroundBrush;
    COLORREF m_textColor = 0;
    COLORREF m_backgroundColor = 0;
};

// The cell editor of a grid: keeps the navigation keys for itself and tells its parent
// (with an Enter key-down) when the user has finished with the cell.
class CColorEdit : public CPlainColorEdit {
public:
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnKillFocus(CWnd* newWnd) override;
    UINT OnGetDlgCode() override;
    BOOL PreTranslateMessage(MSG* msg) override;
};

// 1 when low <= the number at the start of the edit's text <= high (no number reads
// as 0), else 0. The upper bound comes first.
int IsEditValueInRange(CWnd* edit, double high, double low);

// The decimal number at the start of text after blanks: sign, digits, point, digits and
// an exponent; 0 when there is none. Words such as "inf" and hexadecimal are no number.
double LeadingDecimal(const char* text);
// A typed number as LeadingDecimal reads it; FALSE when the text starts with a word of
// the C library's (inf, nan), with hexadecimal, or holds a number too large for a double.
bool ReadTypedNumber(const char* text, double& value);
