#pragma once
#include "common/ui/ListWindow.h"

class CardRecord;
class ListLineFormat;

// The customer search, which is also the owner picker of the vehicle card. The caller mode in
// lblMemory decides what a pick writes: "clienti" loads the whole card into the customer card
// window, "flotta" writes the owner's name, fiscal code and contact into the vehicle card; any
// other mode writes nothing.
class TfrmTrovaClienti : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget* parent = nullptr);

    // The card's line: name, contact, vehicle and plate in columns, then the notes.
    static QString Line(const CardRecord& r);

protected:
    void pick(const QString& mode, const CardRecord& r, int number) override;
};

// The line of a customer card in the customer lists: name, contact, vehicle and plate in columns,
// then the notes, or the pending issues in the recontact list.
QString CustomerListLine(const CardRecord& r, bool pendingIssues);
const ListLineFormat& CustomerLineFormat(bool pendingIssues);

// Shows the customer search modally over parent with mode in its lblMemory.
void OpenCustomerSearch(QWidget* parent, const QString& mode);
