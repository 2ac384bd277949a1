#pragma once
#include "common/report/ReportTemplate.h"
#include <QByteArray>
#include <QString>

// Text measuring for the report layout. Arial and Courier New are measured with the metrics of
// the standard Type 1 fonts that stand for them in the PDF (Helvetica, Courier), which are the
// same widths; any other family with the platform's font.
namespace report {

// The standard Type 1 font that stands for the family: Helvetica or Courier, bold when asked.
QByteArray Type1FontName(const FontStyle& font);

double TextWidthMm(const FontStyle& font, const QString& text);

// The longest beginning of text whose width fits in widthMm.
QString FitText(const FontStyle& font, const QString& text, double widthMm);

// A text made fit for one line: control characters become blanks.
QString OneLine(const QString& text);

}  // namespace report
