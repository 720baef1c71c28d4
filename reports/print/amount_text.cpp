/*
 * Builds budget figures as text, where RoundedAmount reads AmountText's two-decimal output back
 * into a number.
 */
#include "reports/print/amount_text.h"

CString FormatThousands(const CString& text)
{
    CString out = text;
    out.Replace('.', ',');
    const int first = out.GetLength() > 0 && out[0] == '-' ? 1 : 0;
    int c = 1;
    // Starting left of ",89", 1234567,89 gets points at indexes 4 and 1; stopping above first
    // prevents "-.123,45".
    for (int n = out.GetLength() - 4; n > first; --n, ++c)
        if (c % 3 == 0) out.Insert(n, '.');
    return out;
}

CString AmountText(double value)
{
    CString s;
    s.Format("%.2f", value);
    return s;
}

double RoundedAmount(double value)
{
    return pv::ParseDouble(AmountText(value));
}
