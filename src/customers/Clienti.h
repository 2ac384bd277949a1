#pragma once
#include "common/ui/CardFrame.h"
#include "common/ui/StandingWindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// The customer card window over "Clienti.pro", one customer and one of the customer's vehicles
// per card. The customer search and the recontact list load cards into it through the caller
// mode "clienti"; the vehicle search writes the six vehicle fields the same way.
// The frame's hint line, position, attachment labels and arrows are the window's own controls.
class TfrmClienti : public StandingWindow, public CardFrameControls {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget* parent = nullptr);

    CardFrame* frame() const { return m_frame; }
    CardWindow* card() const { return m_card; }

    static const QString kClienteRequired;   // the required-field warning

    // The fields that the window's own commands read; the others are found by their names.
    QLineEdit* txtCliente;
    QComboBox* txtProvNasc;
    QComboBox* txtProvRes;
    QLineEdit* txtEmail;
    QLineEdit* txtCodFisc;
    QLineEdit* txtCarta;
    QLineEdit* txtPartitaIva;
    QLineEdit* txtIban;
    QPushButton* btnEmail;
    QPushButton* btnCodFisc;
    QPushButton* btnCarta;
    QPushButton* btnPartitaIva;
    QPushButton* btnIban;
    QPushButton* impAutomezzo;

public slots:
    void cmdTrovaClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void impAutomezzoClick();
    void btnEmailClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    CardFrame* m_frame = nullptr;
    CardWindow* m_card = nullptr;
};

extern TfrmClienti* frmClienti;

// Registers the customer search as picker "TrovaClienti" (the vehicle card's owner import) and
// frmClienti's card under "clienti"; the start screen calls it once the standing windows exist.
void RegisterCustomerWindows();
