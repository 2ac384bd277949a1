#pragma once
#include "common/archive.h"
#include "common/record.h"
#include "common/ui/CardFrame.h"
#include "common/ui/StandingWindow.h"

class CardFrame;
class CardWindow;
struct CardSheet;
class PictureCommand;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SoundPlayer;

// The maintenance deadline window over the yearly archives: a start panel (the year to open,
// the calendar of the daily and monthly lists, the imminent-deadline alarm) and a card panel
// for one card of the year opened there. The deadline search, lists and exports read lblFile
// and the calendar and write the chosen card into the controls.
class TfrmScadenzario : public StandingWindow, public CardFrameControls {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget* parent = nullptr);

    // Shows the card and makes number its position, so that a later Save overwrites it.
    void loadCard(const CardRecord& r, int number);
    CardWindow* card() const { return m_card; }
    // The trimmed path in lblFile: the archive of the year opened with Apri.
    QString archivePath() const;
    // The card sheet of the card as it stands on screen.
    CardSheet sheet() const;

    // Start panel.
    QWidget* panAvvio;
    QLineEdit* txtAnno;
    QPushButton* btnApri;
    QCalendarWidget* calAppuntamenti;
    PictureCommand* btnGiorno;
    PictureCommand* btnMese;
    QPushButton* btnOK;
    QLabel* imgPresenti;
    QLabel* imgAssenti;
    PictureCommand* imgGuida;
    PictureCommand* imgEsci;

    // Card panel: fields in record order.
    QWidget* panContainer;
    QComboBox* txtGiorno;
    QComboBox* txtMese;
    QLabel* lblAnno;
    QLabel* lblData;
    QComboBox* txtOreApp;
    QComboBox* txtMinutiApp;
    QLabel* lblOra;
    QLineEdit* txtAvviso;
    QLineEdit* txtConducente;
    QLineEdit* txtCodFisc;
    QLineEdit* txtRecapito;
    QLineEdit* txtVeicolo;
    QLineEdit* txtMarca;
    QLineEdit* txtModello;
    QLineEdit* txtColore;
    QLineEdit* txtAlimentazione;
    QLineEdit* txtTarga;
    QLineEdit* txtManutenzione;
    QLineEdit* txtDettagli;
    QLineEdit* txtOfficina;
    QLineEdit* txtCosto;
    QLineEdit* txtContatto;
    QLineEdit* txtNote;
    QCheckBox* chkDaConfermare;
    QCheckBox* chkEffettuata;
    QLabel* lblFile;

    // Command column, top to bottom (the arrows come with the frame's controls), then the
    // fiscal-code button.
    PictureCommand* cmdNuovo;
    PictureCommand* cmdDuplica;
    PictureCommand* cmdImporta;
    PictureCommand* cmdSalva;
    PictureCommand* cmdTrova;
    PictureCommand* cmdStampa;
    PictureCommand* cmdEsporta;
    PictureCommand* cmdDaConfermare;
    PictureCommand* cmdDaEffettuare;
    PictureCommand* cmdEffettuate;
    PictureCommand* cmdGuida;
    PictureCommand* cmdEsci;
    QPushButton* btnCodFisc;

public slots:
    void btnApriClick();
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdImportaClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdDaConfermareClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    void imgGuidaClick();
    void cmdEsciClick();
    void btnCodFiscClick();
    void btnOKClick();
    void btnGiornoClick();
    void btnMeseClick();

protected:
    void showEvent(QShowEvent* e) override;
    void beforeClose() override;

private:
    void buildStartPanel();
    void buildCardControls();
    void setTime00();
    // The save checks of a card, in order; false when one fails (after its warning).
    bool checkCard();
    // The imminent-deadline alarm over this year's archive.
    void checkDeadlines();
    CardFrame* m_frame = nullptr;
    CardWindow* m_card = nullptr;
    SoundPlayer* m_alarm = nullptr;
};

extern TfrmScadenzario* frmScadenzario;

// The archive of the year opened in the deadline window (its lblFile), at each use.
ArchiveDescription OpenYearArchive();

// Registers the deadline card under its caller modes "scadenzario" and "Scadenzario".
void RegisterDeadlineWindows();

// The help of the window (title, paragraphs), shown by imgGuida and cmdGuida.
QString ScadenzarioHelpTitle();
QStringList ScadenzarioHelpParagraphs();
