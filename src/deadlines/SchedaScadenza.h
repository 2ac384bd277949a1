#pragma once
#include "common/report/Report.h"

class TfrmScadenzario;

// The deadline card sheet: title and 24 rows from the window's controls as they stand (saved or
// not), each value trimmed; rows 21 to 24 hold a single blank.
extern const QString kSchedaScadenzaTitolo;  // "SCHEDA SCADENZA MANUTENZIONE"
CardSheet DeadlineCardSheet(const TfrmScadenzario& w);
