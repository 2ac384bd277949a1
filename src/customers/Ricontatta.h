#pragma once
#include "common/ui/ListWindow.h"

class CardRecord;

// The customers to call back: the cards flagged "Sì", each with its pending issues. A double
// click loads the card into the customer card window.
class TfrmRicontatta : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget* parent = nullptr);

    // The search's line with the pending issues in place of the notes.
    static QString Line(const CardRecord& r);

protected:
    void pick(const QString& mode, const CardRecord& r, int number) override;
};
