#pragma once
#include "common/ui/CardFrame.h"
#include "common/ui/StandingWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The vehicle card window over "Flotta_Automezzi.pro". Other windows reach its fields through
// the caller mode "flotta" and the record field names. The frame's hint line, position,
// attachment labels and arrows are the window's own controls.
class TfrmFlotta : public StandingWindow, public CardFrameControls {
    Q_OBJECT
public:
    explicit TfrmFlotta(QWidget* parent = nullptr);

    CardWindow* card() const { return m_card; }
    CardFrame* frame() const { return m_frame; }

    // Fields, in the order of the Return chain.
    QComboBox* txtVeicolo;
    QLineEdit* txtMarca;
    QLineEdit* txtModello;
    QLineEdit* txtColore;
    QComboBox* txtAlimentazione;
    QLineEdit* txtTarga;
    QLineEdit* txtImpianti;
    QLineEdit* txtTelaio;
    QLineEdit* txtImmatricolazione;
    QLineEdit* txtCilindrata;
    QLineEdit* txtCavalli;
    QLineEdit* txtDataAcq;
    QLineEdit* txtPrezzoAcq;
    QLineEdit* txtTelepass;
    QLineEdit* txtPosti;
    QLineEdit* txtPeso;
    QLineEdit* txtViacard;
    QLineEdit* txtLitro;
    QLineEdit* txtUso;
    QLineEdit* txtPneumatici;
    QLineEdit* txtAssi;
    QLineEdit* txtAmbientale;
    QLineEdit* txtOfficina;
    QLineEdit* txtCompagnia;
    QLineEdit* txtIncidenti;
    QComboBox* txtStato;
    QLineEdit* txtConducente;
    QLineEdit* txtCodFisc;
    QLineEdit* txtRecapito;
    QLineEdit* txtNote;
    QCheckBox* chkDisponibile;

    QPushButton* impAutomezzo;
    QPushButton* btnCodFisc;

    QWidget* panContainer;

    static const QStringList kVeicoli;       // the 19 vehicle types
    static const QStringList kAlimentazioni; // the 6 fuels
    static const QStringList kStati;         // the 6 conditions

public slots:
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdAllegaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdDisponibiliClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnCodFiscClick();
    void impAutomezzoClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildControls();
    CardFrame* m_frame = nullptr;
    CardWindow* m_card = nullptr;
};

extern TfrmFlotta* frmFlotta;

// Registers frmFlotta's card under "flotta" (done by its frame) and the vehicle search as the
// picker "TrovaFlotta"; the start screen calls it once the standing windows exist.
void RegisterFleetWindows();
