#pragma once
#include "deadlines/ElencoScadenze.h"

// The deadline list of the appointments still to be confirmed.
class TfrmDaConfermare : public ElencoScadenze {
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget* parent = nullptr);
};
