#pragma once
#include "common/ui/StandingWindow.h"

// Standing window reached from the start screen; its card comes with its own archive.
class TfrmMenuRiepilogo : public StandingWindow {
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogo(QWidget* parent = nullptr);
};

extern TfrmMenuRiepilogo* frmMenuRiepilogo;
