#pragma once
#include "common/ui/StandingWindow.h"

// Standing window reached from the start screen; its card comes with its own archive.
class TfrmFornitori : public StandingWindow {
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget* parent = nullptr);
};

extern TfrmFornitori* frmFornitori;
