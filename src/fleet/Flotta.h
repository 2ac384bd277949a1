#pragma once
#include "common/ui/StandingWindow.h"

// Standing window reached from the start screen; its card comes with its own archive.
class TfrmFlotta : public StandingWindow {
    Q_OBJECT
public:
    explicit TfrmFlotta(QWidget* parent = nullptr);
};

extern TfrmFlotta* frmFlotta;

// Registers the vehicle card under "flotta" and the vehicle search as the picker "TrovaFlotta".
void RegisterFleetWindows();
