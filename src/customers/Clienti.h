#pragma once
#include "common/ui/StandingWindow.h"

// Standing window reached from the start screen; its card comes with its own archive.
class TfrmClienti : public StandingWindow {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget* parent = nullptr);
};

extern TfrmClienti* frmClienti;
