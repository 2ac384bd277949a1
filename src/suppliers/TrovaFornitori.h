#pragma once
#include "common/ui/ListWindow.h"

class CardRecord;

// The supplier search, which is also the supplier picker of the article card. The caller mode in
// lblMemory decides what a pick writes: "fornitori" loads the whole card into the supplier card
// window, "magazzino" writes the supplier's name, contact and ordering method into the article
// card window; any other mode writes nothing.
class TfrmTrovaFornitori : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaFornitori(QWidget* parent = nullptr);

    // The card's line in the list: company, owner and contact in columns, then the notes.
    static QString Line(const CardRecord& r);

protected:
    void pick(const QString& mode, const CardRecord& r, int number) override;
};

// The supplier pick of the article card: writes the trimmed company name, contact and ordering
// method of the card into the article card's Fornitore, Recapiti and Ordine fields; nothing else
// of the article card changes.
void PickSupplierIntoArticle(const CardRecord& r);
