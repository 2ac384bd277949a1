#pragma once
#include "deadlines/EsportaScadenze.h"

// Export of the deadlines of the calendar date's month, from the archive of its year, sorted by date and time, to "Scadenze_Mensili.xls".
class TfrmExpMensili : public EsportaScadenze {
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget* parent = nullptr);
};
