#pragma once
#include "common/report/PageModel.h"

class QPainter;
class QPrinter;

// Paints prepared report pages with QPainter, for the printer and the print preview.
namespace report {

// Paper size, orientation and margins of the document; coordinates from the paper's corner.
void SetUpPrinter(QPrinter* printer, const ReportDocument& doc);

// Paints one page; the painter's origin is the paper's top-left corner, pxPerMm its resolution.
void PaintPage(QPainter& painter, const ReportDocument& doc, int pageIndex, double pxPerMm);

// Paints every page on the printer; false when the printer cannot be painted on.
bool PaintDocument(QPrinter* printer, const ReportDocument& doc);

}  // namespace report
