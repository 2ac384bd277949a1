#pragma once
#include "deadlines/EsportaScadenze.h"

// Export of the deadlines due on the calendar date, from the archive of its year, sorted by time, to "Scadenze_Giornaliere.xls".
class TfrmExpGiornaliere : public EsportaScadenze {
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget* parent = nullptr);
};
