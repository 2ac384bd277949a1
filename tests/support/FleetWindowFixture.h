#pragma once
#include "TestSupport.h"
#include <map>

class CardRecord;
class TfrmFlotta;

// A fresh vehicle card window, shown, active and reachable through frmFlotta and the caller
// mode "flotta", in a temporary program folder.
class FleetWindowFixture : public ProgramFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends a card to "Flotta_Automezzi.pro"; returns its number.
    static int addCard(const std::map<QString, QString>& values);
    static CardRecord card(int number);

    TfrmFlotta* w = nullptr;

private:
    TfrmFlotta* m_saved = nullptr;
};
