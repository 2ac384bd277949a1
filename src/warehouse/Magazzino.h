#pragma once
#include "common/ui/StandingWindow.h"

// Standing window reached from the start screen; its card comes with its own archive.
class TfrmMagazzino : public StandingWindow {
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget* parent = nullptr);
};

extern TfrmMagazzino* frmMagazzino;
