#pragma once
#include "common/ui/ListWindow.h"

class CardRecord;

// The articles to reorder: the cards whose stock is at or below their under-stock threshold,
// in the article search's line. A double click loads the card into the article card window.
class TfrmSottoscorta : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget* parent = nullptr);

    // Stock <= threshold, both read as numbers; a card whose stock or threshold is not a number
    // is not listed.
    static bool UnderStock(const CardRecord& r);

protected:
    void pick(const QString& mode, const CardRecord& r, int number) override;
};
