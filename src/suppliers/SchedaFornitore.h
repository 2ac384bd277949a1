#pragma once
#include "common/report/Report.h"

class TfrmFornitori;

// The supplier card sheet: its title, the file name of its PDF and its 24 rows with the values
// of the window's controls as they stand (saved or not), trimmed.
extern const QString kSchedaFornitoreTitolo;   // "SCHEDA ANAGRAFICA FORNITORE"
extern const QString kSchedaFornitorePdf;      // "Fornitore.pdf"
CardSheet SupplierCardSheet(const TfrmFornitori& w);
