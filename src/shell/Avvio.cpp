/*
 * Builds the start screen: a fixed white panel centred in a gradient window, holding decorative
 * pictures, six clickable tile pictures each with a caption picture, and four small commands for
 * help, the about window, the web site and the exit. A tile and its caption open the same window
 * through OpenFromStartScreen, and the target is looked up from its global pointer only at click
 * time. Closing the screen, by its exit sign or otherwise, is accepted and calls EndProgram.
 */
#include "shell/Avvio.h"
#include "common/dates.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/StandingWindow.h"
#include "common/ui/Widgets.h"
#include "customers/Clienti.h"
#include "deadlines/Scadenzario.h"
#include "fleet/Flotta.h"
#include "common/ui/Guida.h"
#include "common/ui/OpenURL.h"
#include "common/ui/Pictures.h"
#include "shell/Splash.h"
#include "shell/Start.h"
#include "suppliers/Fornitori.h"
#include "warehouse/Magazzino.h"
#include "warehouse/MenuRiepilogo.h"
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>

TfrmAvvio* frmAvvio = nullptr;

// Places a clickable picture at absolute coordinates inside the panel found by the object name
// "panAvvio", so it works only after the constructor has created that panel; before that,
// findChild would return a null parent.
PictureCommand* TfrmAvvio::picture(const char* name, const QPixmap& pm, int x, int y)
{
    QWidget* panel = findChild<QWidget*>(QStringLiteral("panAvvio"));
    auto* p = new PictureCommand(pm, QString(), nullptr, panel);
    p->setObjectName(QLatin1String(name));
    p->move(x, y);
    return p;
}

TfrmAvvio::TfrmAvvio(QWidget* parent) : QWidget(parent)
{
    // The first window whose creation sets the process formats.
    SetProcessFormats();

    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0"));
    resize(1016, 713);
    SetGradientBackground(this, QColor(0xAF, 0xC6, 0xDB), Qt::white);

    // A white panel, centred, holding everything.
    auto* panAvvio = make<QWidget>(this, "panAvvio");
    // The panel keeps its 1000x696 size while the window is resized or maximized. The grid cell
    // centres it, and the window's gradient shows around it, about 8 px on each side at the
    // initial 1016x713.
    panAvvio->setFixedSize(1000, 696);
    panAvvio->setAutoFillBackground(true);
    QPalette white = panAvvio->palette();
    white.setColor(QPalette::Window, Qt::white);
    panAvvio->setPalette(white);
    auto* centre = new QGridLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(panAvvio, 0, 0, Qt::AlignCenter);

    // Static pictures are plain labels sized to their pixmap and positioned absolutely in the
    // panel, with no layout.
    auto decoration = [panAvvio](const char* name, const QPixmap& pm, int x, int y) {
        auto* l = make<QLabel>(panAvvio, name);
        l->setPixmap(pm);
        l->setGeometry(x, y, pm.width(), pm.height());
    };
    decoration("imgMeccanico", ShellPictures::mechanic(QSize(104, 124)), 22, 4);
    decoration("imgTitolo", ShellPictures::banner(QStringLiteral("Tarvelio 2.0"), QString(), QSize(560, 58)), 220, 6);
    decoration("imgSottotitolo01",
               ShellPictures::banner(QStringLiteral("Gestionale per l'officina meccanica"), QString(), QSize(560, 30)), 220, 64);
    decoration("imgSottotitolo02",
               ShellPictures::banner(QString(), QStringLiteral("Magazzino ricambi - Clienti - Fornitori - Parco automezzi - Scadenze"),
                                     QSize(560, 34)), 220, 86);
    decoration("imgVersione", ShellPictures::badge(QStringLiteral("2.0"), QSize(72, 72)), 846, 30);

    struct TileDef {
        const char* img;
        const char* btn;
        ShellPictures::Tile kind;
        const char* caption;
        // This is a function rather than the pointer itself. createWindows creates the start
        // screen before the archive and inventory windows, so those globals are not yet set while
        // this constructor runs; the captureless lambdas below read them only when clicked.
        QWidget* (*window)();
        int column, row;
    };
    const TileDef tiles[] = {
        {"imgAutomezzi", "btnAutomezzi", ShellPictures::Tile::Automezzi, "Parco Automezzi",
         [] { return static_cast<QWidget*>(frmFlotta); }, 0, 0},
        {"imgClienti", "btnClienti", ShellPictures::Tile::Clienti, "Anagrafica Clienti",
         [] { return static_cast<QWidget*>(frmClienti); }, 1, 0},
        {"imgFornitori", "btnFornitori", ShellPictures::Tile::Fornitori, "Anagrafica Fornitori",
         [] { return static_cast<QWidget*>(frmFornitori); }, 2, 0},
        {"imgMagazzino", "btnMagazzino", ShellPictures::Tile::Magazzino, "Magazzino Ricambi",
         [] { return static_cast<QWidget*>(frmMagazzino); }, 0, 1},
        {"imgInventario", "btnInventario", ShellPictures::Tile::Inventario, "Inventario Merce",
         [] { return static_cast<QWidget*>(frmMenuRiepilogo); }, 1, 1},
        {"imgScadenzario", "btnScadenzario", ShellPictures::Tile::Scadenzario, "Scadenzario Manutenzioni",
         [] { return static_cast<QWidget*>(frmScadenzario); }, 2, 1},
    };
    // The six caption pictures letter at one size.
    const QSize captionSize(308, 38);
    QStringList captions;
    for (const TileDef& t : tiles) captions << QString::fromUtf8(t.caption);
    // One text size is computed across all six captions and passed to each caption picture, so a
    // long caption cannot make the others letter differently.
    const int captionPixels = PictureTextPixels(captions, captionSize);
    for (const TileDef& t : tiles) {
        // Tiles form three columns 323 px apart and two rows 238 px apart. For example,
        // Scadenzario (column 2, row 1) sits at 22+646=668, 134+238=372, and its caption sits at
        // 670, 559, just below the 185 px high tile.
        const int x = 22 + t.column * 323;
        const int y = 134 + t.row * 238;
        PictureCommand* img = picture(t.img, ShellPictures::tile(t.kind, QSize(311, 185)), x, y);
        PictureCommand* btn =
            picture(t.btn, ShellPictures::caption(QString::fromUtf8(t.caption), captionSize, captionPixels), x + 2, y + 187);
        QWidget* (*target)() = t.window;
        for (PictureCommand* p : {img, btn})
            connect(p, &PictureCommand::clicked, this, [target] {
                // A window that is still unset when clicked is skipped silently.
                if (QWidget* w = target()) OpenFromStartScreen(w);
            });
    }

    // The four small commands sit at the panel's top corner and along its bottom edge, and each is
    // wired to its own slot below.
    auto* imgGuida = picture("imgGuida", ShellPictures::help(QSize(29, 28)), 963, 6);
    auto* icoSito = picture("icoSito", ShellPictures::siteBanner(kMakerWebAddress, QSize(961, 22)), 19, 622);
    auto* imgCopyright = picture("imgCopyright", ShellPictures::copyright(QSize(23, 22)), 8, 666);
    auto* imgEsci = picture("imgEsci", ShellPictures::exitSign(QSize(17, 18)), 973, 668);
    connect(imgGuida, &PictureCommand::clicked, this, &TfrmAvvio::imgGuidaClick);
    connect(icoSito, &PictureCommand::clicked, this, &TfrmAvvio::icoSitoClick);
    connect(imgCopyright, &PictureCommand::clicked, this, &TfrmAvvio::imgCopyrightClick);
    connect(imgEsci, &PictureCommand::clicked, this, &TfrmAvvio::imgEsciClick);
}

// Shows the program overview declared in the header.
void TfrmAvvio::imgGuidaClick() { ShowHelp(this, kOverviewHelp); }

void TfrmAvvio::imgCopyrightClick()
{
    // The about window lives on the stack and is destroyed when runModal returns.
    TfrmSplash frm(this);
    runModal(&frm);
}

void TfrmAvvio::icoSitoClick() { TMisc::Open(kMakerWebAddress); }

// Goes through closeEvent, so leaving by the exit sign and leaving by the window frame end the
// program the same way.
void TfrmAvvio::imgEsciClick() { close(); }

void TfrmAvvio::closeEvent(QCloseEvent* e)
{
    // The close is always accepted. EndProgram then either runs the handler set through
    // setEndProgramHandler or leaves the event loop.
    e->accept();
    EndProgram();
}
