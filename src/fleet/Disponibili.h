#pragma once
#include "common/ui/ListWindow.h"

class CardRecord;

// The vehicles for sale: the cards whose for-sale flag is "Sì", in the vehicle search's line.
// A double click loads the card into the vehicle card window.
class TfrmDisponibili : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmDisponibili(QWidget* parent = nullptr);

protected:
    void pick(const QString& mode, const CardRecord& r, int number) override;
};
