#pragma once
#include "common/HelpTexts.h"
#include "common/report/PageModel.h"
#include "common/report/PdfRenderer.h"
#include <vector>

// The PDF user guide: the program's help texts, each under its title, on A4 portrait pages with
// the card sheet's heading and a page number at the foot of each page.
namespace report {

// Lines of text no wider than widthMm, broken at blanks; a word wider than a line is split.
QStringList WrapText(const FontStyle& font, const QString& text, double widthMm);

ReportDocument LayoutGuide(const std::vector<HelpText>& topics);
PdfInfo pdfGuida();

}  // namespace report

// Writes the guide of every registered help text to path, whole; false when it could not.
bool WriteGuide(const QString& path);
