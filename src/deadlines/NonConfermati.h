#pragma once
#include "deadlines/ElencoScadenze.h"

// The deadline list of the maintenance jobs done.
class TfrmNonConfermati : public ElencoScadenze {
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget* parent = nullptr);
};
