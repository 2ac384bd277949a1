#pragma once
#include "common/record.h"
#include "common/ui/CardFrame.h"
#include "common/ui/StandingWindow.h"

class CardFrame;
class CardWindow;
class PictureCommand;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The supplier card window over "Fornitori.pro". Its controls are public: the search, the
// recontact list, the attachment dialog and the checks read and write them directly.
class TfrmFornitori : public StandingWindow, public CardFrameControls {
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget* parent = nullptr);

    // Shows the card and makes number its position, so that a later Save overwrites it.
    void loadCard(const CardRecord& r, int number);
    CardWindow* card() const { return m_card; }
    CardFrame* frame() const { return m_frame; }

    static const QString kFileName;        // "Fornitori.pro"
    static const QString kDittaRequired;   // the required-field warning

    // Fields, in record order.
    QLineEdit* txtDitta;
    QLineEdit* txtTitolare;
    QLineEdit* txtRecapito;
    QLineEdit* txtIndirizzoRes;
    QComboBox* txtProvRes;
    QLineEdit* txtComuneRes;
    QLineEdit* txtCapRes;
    QLineEdit* txtPagamento;
    QLineEdit* txtTelCasa;
    QLineEdit* txtTelUff;
    QLineEdit* txtTelCel;
    QLineEdit* txtFax;
    QLineEdit* txtEmail;
    QLineEdit* txtCodFisc;
    QLineEdit* txtCarta;
    QLineEdit* txtScadeCarta;
    QLineEdit* txtPartitaIva;
    QLineEdit* txtIban;
    QLineEdit* txtArticoli;
    QLineEdit* txtOfferte;
    QLineEdit* txtOrdine;
    QLineEdit* txtQuestioni;
    QLineEdit* txtNote;
    QCheckBox* chkRicontatta;
    QWidget* panContainer;

    // Command column, top to bottom.
    PictureCommand* cmdNuovo;
    PictureCommand* cmdDuplica;
    PictureCommand* cmdFile;
    PictureCommand* cmdSalva;
    PictureCommand* cmdTrova;
    PictureCommand* cmdAnteprima;
    PictureCommand* cmdStampa;
    PictureCommand* cmdPDF;
    PictureCommand* cmdRicontatta;
    PictureCommand* cmdEsporta;
    PictureCommand* cmdGuida;
    PictureCommand* cmdEsci;
    // Check buttons and the e-mail button.
    QPushButton* btnCodFisc;
    QPushButton* btnPartitaIva;
    QPushButton* btnCarta;
    QPushButton* btnIban;
    QPushButton* btnEmail;

public slots:
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnEmailClick();

    // Commands whose windows live in their own modules.
    void cmdTrovaClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdPDFClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildControls();
    CardFrame* m_frame = nullptr;
    CardWindow* m_card = nullptr;
};

extern TfrmFornitori* frmFornitori;

// The supplier search, modal over parent, with the caller mode in its lblMemory.
void OpenSupplierSearch(QWidget* parent, const QString& mode);
// Registers frmFornitori's card under "fornitori" and the supplier search as picker
// "TrovaFornitori"; the start screen calls it once the standing windows exist.
void RegisterSupplierWindows();
