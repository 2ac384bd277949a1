#pragma once
#include "deadlines/EsportaScadenze.h"

// Export of the yearly archive open in the deadline window, every card in file order, to "Scadenzario_Manutenzioni.xls".
class TfrmExpScadenzario : public EsportaScadenze {
    Q_OBJECT
public:
    explicit TfrmExpScadenzario(QWidget* parent = nullptr);
};
