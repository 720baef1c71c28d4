// Amounts of the budgets: two decimals, a decimal comma and points between
// thousands ("1234567.89" -> "1.234.567,89").
#pragma once

#include "platform/cstring.h"

// Formats a number text with exactly two decimals; a leading minus stays in front
// and is not counted as a digit.
CString FormatThousands(const CString& text);
// The "%.2f" text of a value, locale-free.
CString AmountText(double value);
// The value of a value's "%.2f" text: what the budgets add up.
double RoundedAmount(double value);
