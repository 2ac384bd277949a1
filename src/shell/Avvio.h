#pragma once
#include <QStringList>
#include <QWidget>

class PictureCommand;

// The start screen: six tiles to the archives and the inventory, the overview help, the about
// window, the maker's web site and the exit. Closing it ends the program.
class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* parent = nullptr);

public slots:
    void imgGuidaClick();
    void imgCopyrightClick();
    void icoSitoClick();
    void imgEsciClick();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    PictureCommand* picture(const char* name, const QPixmap& pm, int x, int y);
};

// Title and paragraphs of the program overview shown by imgGuida.
struct HelpText;
extern const QString kOverviewHelpTitle;
extern const HelpText& kOverviewHelp;
QStringList OverviewHelpParagraphs();

extern TfrmAvvio* frmAvvio;
