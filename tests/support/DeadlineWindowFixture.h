#pragma once
#include "CardWindowFixture.h"
#include "deadlines/Scadenzario.h"
#include <QStringList>
#include <map>

class CardRecord;

// A fresh deadline window, shown on its start panel, active and reachable through frmScadenzario,
// in a temporary program folder with the clock at 05/03/2024; sounds are noted, never played.
class DeadlineWindowFixture : public CardWindowFixture<TfrmScadenzario, &frmScadenzario> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends a card to the archive of year; returns its number.
    int addCard(const QString& year, const std::map<QString, QString>& values);
    CardRecord card(const QString& year, int number);
    int cardCount(const QString& year);
    // Types year and presses Apri.
    void openYear(const QString& year);

    QStringList sounds;  // every sound file the window played
};
