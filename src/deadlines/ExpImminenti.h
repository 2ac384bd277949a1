#pragma once
#include "deadlines/EsportaScadenze.h"

// Export of this year's imminent deadlines (the alarm's test), sorted by date and time, to "Scadenze_Imminenti.xls".
class TfrmExpImminenti : public EsportaScadenze {
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget* parent = nullptr);
};
