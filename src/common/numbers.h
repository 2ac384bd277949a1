#pragma once
#include <QString>
#include <QtGlobal>
#include "common/errors.h"

// Number text of the cards: the decimal comma, no grouping, never an exponent. Computed money
// keeps 15 significant digits; whole numbers are exact in 64 bits.

// A text that is not a number, or a computation whose result is not a finite number.
class NumberError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

// Reads text as a number: blanks around it, an optional sign, digits with at most one comma
// (at least one digit), an optional exponent ("E" or "e", optional sign, digits). False for
// anything else ("1.5", "", ",", "inf") and for a value too large for a double.
bool ParseNumber(const QString& text, double& value);
// The same; throws NumberError on failure.
double StrToNumber(const QString& text);

// x rounded to 15 significant digits, in plain decimal text: the decimal comma, no grouping, no
// trailing zeros after the comma, never an exponent and never "-0". 1E15 is "1000000000000000",
// 9E-6 is "0,000009", 2/3 is "0,666666666666667". Throws NumberError for infinity and NaN.
QString PlainNumber(double x);

// How a text reads as a whole number.
enum class WholeRead {
    Ok,
    NotANumber,  // not written as ParseNumber reads numbers
    TooLarge,    // a number whose whole value is beyond 64 bits ("1E400" too)
};
// Reads text written as ParseNumber reads it and rounds it to a whole number, halves upward,
// exactly: every digit counts ("123456789012345678" is itself, "2,5" is 3, "-2,5" is -2,
// "1,5E3" is 1500). value is set only when the result is Ok.
WholeRead ReadWhole(const QString& text, qint64& value);

// x rounded to n decimals, halves upward: floor(x * 10^n + 0.5) / 10^n in extended precision,
// with the factor 1 for n <= 0. Rounder(-2.5, 0) is -2; Rounder(2.675, 2) is 2.67, since 2.675
// has no exact double.
double Rounder(double x, int n);

// Completes a money text to at least two decimals: "12" -> "12,00", ",5" -> "0,50",
// "7," -> "7,00", "" and "," -> "0,00"; two or more decimals stay as they are.
QString FixDecimals(const QString& text);

// Whether a number field's text holds no number yet: blanks, a sign and a comma at most, and no
// digit ("", ",", "-", "-,", " - "). Such a text counts as an empty one wherever a default is
// filled or a field is stored; a text with anything else ("x", "1.5", "-E") is not a number.
bool IsBlankNumber(const QString& text);

// A money field left by the focus: empty or without a digit (IsBlankNumber) -> "0,00"; else
// rounded to 4 decimals and completed by FixDecimals; a text that is not a number -> "0,00".
QString MoneyExit(const QString& text);

// A whole-number field left by the focus: empty or without a digit -> "0"; else its whole
// number (ReadWhole); a text that is not a number -> "0"; a number beyond 64 bits stays as it
// was, never rounded.
QString WholeExit(const QString& text);

// The same exits for a field that holds at most capacity characters, never giving a text that
// the field would cut: a money text that its two decimals would make too long keeps the rounded
// number without them ("999999999999999" in 15 characters); a result that cannot fit even so
// leaves the text as it was.
QString MoneyExit(const QString& text, int capacity);
QString WholeExit(const QString& text, int capacity);
