#pragma once
#include "deadlines/ElencoScadenze.h"

// The deadline list of the maintenance jobs not done yet.
class TfrmConfermati : public ElencoScadenze {
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget* parent = nullptr);
};
