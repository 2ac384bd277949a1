#pragma once
#include "common/record.h"
#include "common/report/Report.h"
#include "common/ui/CardFrame.h"
#include "common/ui/StandingWindow.h"

class CardFrame;
class CardWindow;
class PictureCommand;
class QLabel;
class QLineEdit;
class QPushButton;
struct PriceTexts;

// The article card window over "Magazzino.pro". Its controls are public: the searches, the
// stock and tyre dialogs, the supplier picker and the attachment dialog write into them.
class TfrmMagazzino : public StandingWindow, public CardFrameControls {
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget* parent = nullptr);

    // Shows the card and makes number its position, so that a later Save overwrites it.
    void loadCard(const CardRecord& r, int number);
    CardWindow* card() const { return m_card; }
    // The card sheet of the card as it stands on screen.
    CardSheet sheet() const;

    static const QString kFileName;           // "Magazzino.pro"
    static const QString kCodiceRequired;     // the required-field warning
    static const QString kCalcolaInvalid;     // the warnings of "Calcola" and "Scorpora"
    static const QString kScorporaInvalid;
    static const QString kValoreInvalid;      // "Calcola valore", and a stock or threshold too long at save
    static const QString kWebNeedsMarca;      // the web search's warnings
    static const QString kWebFailed;
    static const QString kWebSearchAddress;   // the query address, ending in "/search?q="

    // Fields, in the order of the Return chain.
    QLineEdit* txtCodice;
    QLineEdit* txtTipologia;
    QLineEdit* txtMarca;
    QLineEdit* txtModello;
    QLineEdit* txtDescrizione;
    QLineEdit* txtAccessori;
    QLineEdit* txtFornitore;
    QLineEdit* txtRecapiti;
    QLineEdit* txtData;
    QLineEdit* txtDocumento;
    QLineEdit* txtOrdine;
    QLineEdit* txtGiacenza;
    QLineEdit* txtSottoscorta;
    QLineEdit* txtCosto;
    QLineEdit* txtValore;
    QLineEdit* txtPrezzo;
    QLineEdit* txtPercIva;
    QLineEdit* txtPrezzo_con_Iva;
    QLineEdit* txtCollocazione;
    QLineEdit* txtNote;
    // Hidden labels: tyre data and the folder pair (the attachment labels, lblPosizione,
    // panInfo and the arrows come from the frame).
    QLabel* memConsumo;
    QLabel* memAderenza;
    QLabel* memRumore;
    QLabel* memOnde;
    QLabel* lblCartella;
    QLabel* lblCartellaDesc;

    // Command column, top to bottom, and the supplier import picture.
    PictureCommand* cmdNuovo;
    PictureCommand* cmdDuplica;
    PictureCommand* cmdFile;
    PictureCommand* cmdSalva;
    PictureCommand* cmdTrova;
    PictureCommand* cmdStampa;
    PictureCommand* cmdPDF;
    PictureCommand* cmdWeb;
    PictureCommand* cmdSottoscorta;
    PictureCommand* cmdEsporta;
    PictureCommand* cmdGuida;
    PictureCommand* cmdEsci;
    PictureCommand* impFornitore;
    // Buttons beside the fields.
    QPushButton* btnAggiungi;
    QPushButton* btnSottrai;
    QPushButton* btnValore;
    QPushButton* btnCalcola;
    QPushButton* btnScorpora;
    QPushButton* btnPneumatici;

public slots:
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdFileClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdWebClick();
    void cmdSottoscortaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void impFornitoreClick();
    void btnAggiungiClick();
    void btnSottraiClick();
    void btnValoreClick();
    void btnCalcolaClick();
    void btnScorporaClick();
    void btnPneumaticiClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildControls();
    // The steps Save takes before the file: defaults, whole stock and threshold, the two
    // computations. A stock or threshold that is not a number is an ArchiveError.
    bool prepareSave();
    // "Calcola" or "Scorpora" on the three price fields, with the button's warning on failure.
    void applyPrices(bool (*compute)(PriceTexts&), const QString& warning);
    CardFrame* m_frame = nullptr;
    CardWindow* m_card = nullptr;
};

extern TfrmMagazzino* frmMagazzino;

// Registers frmMagazzino's card under the caller mode "magazzino".
void RegisterWarehouseWindows();
