#pragma once
#include "common/ui/ListWindow.h"

// The deadline search over the year opened in the deadline window (its lblFile). In the caller
// mode "Scadenzario" a pick loads the chosen card into the deadline window.
class TfrmTrovaScadenzario : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget* parent = nullptr);

protected:
    void pick(const QString& mode, const CardRecord& r, int number) override;
};
