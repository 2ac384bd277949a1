#pragma once
#include "common/ui/ListWindow.h"

class CardRecord;
class ListLineFormat;

// The vehicle search, which is also the vehicle picker of the customer and deadline cards. The
// caller mode in lblMemory decides what a pick writes: "flotta" loads the whole card into the
// vehicle card window, "clienti" writes the vehicle into the customer card, "scadenzario" the
// vehicle and its owner into the deadline card; any other mode writes nothing.
class TfrmTrovaFlotta : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaFlotta(QWidget* parent = nullptr);

    // The card's line in the list: brand and model, plate, owner and contact in columns, then
    // the notes. The list of vehicles for sale shows the same line.
    static QString Line(const CardRecord& r);
    static const ListLineFormat& LineFormat();

protected:
    void pick(const QString& mode, const CardRecord& r, int number) override;
};

// Shows the vehicle search modally for the caller mode.
void OpenVehicleSearch(QWidget* parent, const QString& mode);
