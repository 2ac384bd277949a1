#pragma once
#include "common/ui/ListWindow.h"

class CardRecord;
class ListLineFormat;

// The article search. A pick in caller mode "magazzino" loads the whole card into the article
// card window with its position, so that a later Save there overwrites that record; any other
// mode loads nothing.
class TfrmTrovaMagazzino : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget* parent = nullptr);

    // The article's line in the lists: code, brand and model, cost and stock in columns, then
    // the note (125 characters plus the note).
    static QString Line(const CardRecord& r);
    static const ListLineFormat& LineFormat();

protected:
    void pick(const QString& mode, const CardRecord& r, int number) override;
};
