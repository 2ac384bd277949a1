#include "common/report/Report.h"

// Placeholders until the report module is written.
void PrintCardSheet(QWidget*, const CardSheet&) {}
void PreviewCardSheet(QWidget*, const CardSheet&) {}
void ExportCardSheetPdf(const CardSheet&, const QString&) {}
void PrintListSummary(QWidget*, const QString&, const QStringList&) {}
