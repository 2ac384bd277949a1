#pragma once
#include "common/ui/ListWindow.h"

// A deadline list over the year opened in the deadline window (its lblFile): the cards whose
// yes/no flag field holds exactly the given value, one line each; a pick loads the card into
// the deadline window.
class ElencoScadenze : public ListWindow {
    Q_OBJECT
protected:
    ElencoScadenze(const QString& title, const char* flagField, const QString& flagValue, QString& lastKey,
                   QWidget* parent);

    void pick(const QString& mode, const CardRecord& r, int number) override;
};
