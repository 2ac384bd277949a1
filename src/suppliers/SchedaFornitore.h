#pragma once
#include "common/report/Report.h"
#include "common/ui/CardFrame.h"

class TfrmFornitori;

// The supplier card sheet: its title, the file name of its PDF and its 24 rows with the values
// of the window's controls as they stand (saved or not), trimmed.
extern const QString kSchedaFornitoreTitolo;   // "SCHEDA ANAGRAFICA FORNITORE"
extern const QString kSchedaFornitorePdf;      // "Fornitore.pdf"
// The rows: caption and the fields of the value.
std::vector<CardSheetRow> SupplierSheetRows();
CardSheet SupplierCardSheet(const TfrmFornitori& w);
