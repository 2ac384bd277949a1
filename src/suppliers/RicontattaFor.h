#pragma once
#include "common/ui/ListWindow.h"

class CardRecord;

// The suppliers to call back: the cards flagged "Sì", each with its pending issues. A double
// click loads the card into the supplier card window.
class TfrmRicontattaFor : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmRicontattaFor(QWidget* parent = nullptr);

    // The card's line in the list: company, owner and contact in columns, then the pending issues.
    static QString Line(const CardRecord& r);

protected:
    void pick(const QString& mode, const CardRecord& r, int number) override;
};
