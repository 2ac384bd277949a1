#pragma once
#include "common/ui/StandingWindow.h"

// Standing window reached from the start screen; its card comes with its own archive.
class TfrmScadenzario : public StandingWindow {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget* parent = nullptr);
};

extern TfrmScadenzario* frmScadenzario;
