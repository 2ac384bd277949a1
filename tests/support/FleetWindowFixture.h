#pragma once
#include "CardWindowFixture.h"
#include "fleet/Flotta.h"
#include <map>

class CardRecord;

// The vehicle card window on the shared fixture, with the vehicle search registered as its
// picker, and the vehicle archive at hand.
class FleetWindowFixture : public CardWindowFixture<TfrmFlotta, &frmFlotta> {
protected:
    void SetUp() override;

    // Appends a card to "Flotta_Automezzi.pro"; returns its number.
    static int addCard(const std::map<QString, QString>& values);
    static CardRecord card(int number);
};
