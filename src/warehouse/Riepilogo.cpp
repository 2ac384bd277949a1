/*
 * Builds and shows the warehouse inventory: every article card, or those whose type contains the
 * text typed in the selection window, one line each, with the summed stock value below. Read scans
 * the archive once, building the lines and a running total that is rewritten after each listed
 * card, so a read that fails part way still leaves the sum of what was listed. FormShow runs once,
 * on the first show not sent by the window system, and fills the header, the list, the total and
 * the count from one Read. resizeEvent rebuilds the lines at the point size that fits the new
 * width. The Trova, print and exit buttons work on the lines already shown.
 */
#include "warehouse/Riepilogo.h"
#include "common/HelpTexts.h"
#include "common/archive.h"
#include "common/dates.h"
#include "common/listline.h"
#include "common/numbers.h"
#include "common/report/Report.h"
#include "common/text.h"
#include "common/ui/Guida.h"
#include "common/ui/LineList.h"
#include "common/ui/ListWindow.h"
#include "common/ui/Msg.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Pictures.h"
#include "common/ui/Widgets.h"
#include "common/ui/FocusSelection.h"
#include "common/ui/TextStart.h"
#include "warehouse/MenuRiepilogo.h"
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

namespace {
// The last find key, passed to FindNextInList on each Trova click; FormShow clears it so a new
// inventory starts its search from scratch.
QString UltimaChiave;

// The header shown when the trimmed type is empty.
const QString kAllArticles = QStringLiteral("Tutti gli articoli in magazzino.");
// The point size PointSizeFor starts from; it never goes below kLeastPointSize, even when the line
// is still too wide.
const int kPointSize = 12;
const int kLeastPointSize = 8;
// Room the list leaves either side of a line's text.
const int kTextMargin = 4;

// Built once, on first use. Code padded to 30, brand and model joined in 40, cost and stock padded
// to 12 each, then the value unpadded; PointSizeFor measures the same pieces at full width.
const ListLineFormat& InventoryLine()
{
    static const ListLineFormat format(ArticoloLayout(),
        {LineColumn("Codice", 30), LineSeparator(QStringLiteral("  ")), LineJoined("Marca", "Modello", 40),
         LineSeparator(QStringLiteral("  Costo: € ")), LineColumn("Costo", 12),
         LineSeparator(QStringLiteral("  Giacenza: ")), LineColumn("QtaGiacenza", 12),
         LineSeparator(QStringLiteral("  Valore: € ")), LineLast("ValoreGiacenza")});
    return format;
}

// Registered when this file's globals are initialised, as the inventory chapter's section 0;
// ShowInventoryHelp shows its title and paragraphs.
const HelpText& kHelp = RegisterHelp(
    GuideChapter::Inventory, 0, QStringLiteral("Visualizzazione inventario merce."),
    {QStringLiteral("Per visualizzare l'inventario di tutti i prodotti o di una sola tipologia, fare clic sul "
                    "pulsante Inventario della schermata iniziale, indicare una tipologia nel campo della finestra "
                    "successiva e premere il pulsante Visualizza; premendo Visualizza senza indicare alcuna "
                    "tipologia si ottiene l'inventario di tutti gli articoli."),
     QStringLiteral("La finestra dell'inventario elenca ogni articolo con codice, marca e modello, costo, giacenza "
                    "e valore (costo per giacenza); in basso mostra il capitale complessivo presente in magazzino, "
                    "cioè la somma dei valori di tutti gli articoli elencati."),
     QStringLiteral("Il campo Tipologia della scheda articolo è quello su cui si basano gli inventari parziali: lo "
                    "stesso valore deve essere indicato nella scheda di ogni prodotto che deve far parte di uno "
                    "stesso inventario parziale."),
     QStringLiteral("Il pulsante Stampa inventario permette di ottenere su carta l'elenco della merce visualizzata "
                    "in quel momento con l'indicazione in calce del valore complessivo.")});

QString CountText(int items)
{
    return QStringLiteral("Il presente inventario contiene %1 articoli.").arg(items);
}

// Return in the find edit must not press a default button.
QPushButton* Button(QWidget* parent, const char* name, const QString& text)
{
    return MakeButton(parent, name, text, 140);
}
}  // namespace

void ShowInventoryHelp(QWidget* owner) { ShowHelp(owner, kHelp.title, kHelp.paragraphs); }

QString TfrmRiepilogo::Line(const CardRecord& r) { return InventoryLine().build(r); }

// Example: matching cards with values "10,50", "abc" and "4,25" give three lines and a running
// total of 14.75, since "abc" does not parse. complete turns true only when scan returns without
// throwing.
TfrmRiepilogo::Inventory TfrmRiepilogo::Read(const CardArchive& archive, const QString& typed)
{
    Inventory inv;
    const QString type = Trim(typed);
    inv.header = type.isEmpty() ? kAllArticles : type;
    try {
        // No criterion with a trimmed text lists every card; a card with an empty type holds no
        // text to contain the typed one.
        const CardMatcher matcher(ArticoloLayout(), {{QStringLiteral("Tipologia"), typed}});
        double total = 0;
        archive.scan([&](int, const CardRecord& r) {
            if (!matcher.matches(r)) return;
            inv.lines.append(Line(r));
            // A value that is not a number is listed but not summed; the cards after it still are.
            double value = 0;
            // A value that would make the sum infinite is skipped like one that is not a number,
            // so the total stays finite.
            if (ParseNumber(r.value(QStringLiteral("ValoreGiacenza")), value) && std::isfinite(total + value))
                total += value;
            // Rewritten after every listed card, so an ArchiveError thrown later still leaves the
            // sum of the cards listed before it.
            inv.runningTotal = PlainNumber(total);
        });
        inv.complete = true;
    } catch (const ArchiveError&) {
        // A failed read keeps what was listed and summed so far.
    }
    return inv;
}

// Each step measures the widest line in Courier New at the current size, plus the margin on both
// sides. Example: if that line is 1300 pixels at size 12 and the rows are 1100 wide, the size
// drops one point at a time until the line fits or the size reaches 8.
int TfrmRiepilogo::PointSizeFor(int rowWidth)
{
    // The widest line: every padded piece full, wide letters where the font is not fixed-pitch.
    const QString widest = QString(30, QLatin1Char('W')) + QStringLiteral("  ") + QString(40, QLatin1Char('W')) +
                           QStringLiteral("  Costo: € ") + QString(12, QLatin1Char('9')) +
                           QStringLiteral("  Giacenza: ") + QString(12, QLatin1Char('9')) +
                           QStringLiteral("  Valore: € ") + QStringLiteral("99999999,99");
    int size = kPointSize;
    while (size > kLeastPointSize &&
           QFontMetrics(QFont(QStringLiteral("Courier New"), size)).horizontalAdvance(widest) + 2 * kTextMargin >
               rowWidth)
        --size;
    return size;
}

// A running total that does not parse is returned as it stands, without the euro sign.
QString TfrmRiepilogo::TotalText(const QString& runningTotal)
{
    double total = 0;
    if (!ParseNumber(runningTotal, total)) return runningTotal;
    return QStringLiteral("€ ") + Trim(FixDecimals(PlainNumber(Rounder(total, 4))));
}

// Only the widgets are built here, top to bottom: banner, header row, instructions, find row, list
// (the one part that stretches), total row and bottom row. FormShow fills them with data.
TfrmRiepilogo::TfrmRiepilogo(QWidget* parent) : QDialog(parent)
{
    SetProcessFormats();
    setObjectName(QStringLiteral("frmRiepilogo"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Inventario Merce"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    // Maximised; the whole screen also where no window manager maximises it.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    resize(screen ? screen->availableGeometry().size() : QSize(1016, 713));
    setWindowState(Qt::WindowMaximized);
    SetGradientBackground(this, Qt::white, QColor(0xBF, 0xD8, 0xEF));

    auto* v = new QVBoxLayout(this);
    imgLogo = MakeTitleBanner(this, QStringLiteral("Inventario Merce"));
    v->addWidget(imgLogo, 0, Qt::AlignHCenter);
    auto* head = new QHBoxLayout;
    lblTipologia = make<QLabel>(this, "lblTipologia", QStringLiteral("Tipologia selezionata:"));
    titTipologia = make<ElidedLabel>(this, "titTipologia");
    QFont bold = font();
    bold.setPointSize(14);
    bold.setBold(true);
    lblTipologia->setFont(bold);
    titTipologia->setFont(bold);
    titTipologia->setStyleSheet(QStringLiteral("color: #800000;"));
    imgGuida = new PictureCommand(ShellPictures::help(QSize(40, 40)), QString(), nullptr, this);
    imgGuida->setObjectName(QStringLiteral("imgGuida"));
    head->addWidget(lblTipologia);
    head->addWidget(titTipologia, 1);
    head->addWidget(imgGuida);
    v->addLayout(head);

    for (const QString& line : FindNextInstructions()) {
        auto* l = new QLabel(line, this);
        l->setWordWrap(true);
        v->addWidget(l);
    }
    txtTrova = make<QLineEdit>(this, "txtTrova");
    KeepTextStartInSight(txtTrova);
    btnTrova = Button(this, "btnTrova", QStringLiteral("Trova"));
    auto* find = new QHBoxLayout;
    find->addWidget(txtTrova, 1);
    find->addWidget(btnTrova);
    v->addLayout(find);

    lstRecords = MakeListBox(this);
    v->addWidget(lstRecords, 1);

    infValore = make<QLabel>(this, "infValore", QStringLiteral("Valore totale:"));
    // "0,00" until FormShow sets the total; FormShow also resets it first, before reading.
    lblTotale = make<QLabel>(this, "lblTotale", QStringLiteral("0,00"));
    infValore->setFont(bold);
    lblTotale->setFont(bold);
    lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotale->setStyleSheet(QStringLiteral("color: #800000;"));
    lblTotale->setMinimumWidth(260);
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(infValore);
    total->addWidget(lblTotale);
    v->addLayout(total);

    panInfo = make<QLabel>(this, "panInfo", CountText(0));
    panInfo->setFrameShape(QFrame::Panel);
    panInfo->setFrameShadow(QFrame::Sunken);
    btnStampa = Button(this, "btnStampa", QStringLiteral("Stampa inventario"));
    btnEsci = Button(this, "btnEsci", QStringLiteral("Esci"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(panInfo, 1);
    bottom->addWidget(btnStampa);
    bottom->addWidget(btnEsci);
    v->addLayout(bottom);

    connect(btnTrova, &QPushButton::clicked, this, &TfrmRiepilogo::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmRiepilogo::btnStampaClick);
    connect(btnEsci, &QPushButton::clicked, this, &TfrmRiepilogo::btnEsciClick);
    connect(imgGuida, &PictureCommand::clicked, this, &TfrmRiepilogo::imgGuidaClick);
}

QStringList TfrmRiepilogo::lines() const
{
    return lstRecords->lines();
}

void TfrmRiepilogo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // m_shown makes FormShow run once per window; shows sent by the window system are skipped, so
    // they do not read the archive again.
    if (m_shown || e->spontaneous()) return;
    m_shown = true;
    FormShow();
}

int TfrmRiepilogo::rowWidth() const
{
    // Both scroll bars are always shown.
    return lstRecords->contentsRect().width() - lstRecords->verticalScrollBar()->sizeHint().width();
}

void TfrmRiepilogo::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Resizes before the first show are ignored, because FormShow works out the size itself when
    // it fills the list.
    if (!m_shown) return;
    // A window that a window manager maximises after showing it, or that the user makes
    // smaller, shows its lines whole at the size that fits.
    const int size = PointSizeFor(rowWidth());
    // The same size needs no rebuild. Otherwise the lines are shown again at the new size and the
    // current row is restored. The selection is cleared when there was none before, so that
    // restoring the row does not leave one selected.
    if (size == lstRecords->font().pointSize()) return;
    const int current = lstRecords->currentRow();
    const int selected = lstRecords->selectedRow();
    ShowListLines(lstRecords, lstRecords->lines(), size);
    if (current >= 0) lstRecords->setCurrentRow(current);
    if (selected < 0) lstRecords->clearSelection();
}

void TfrmRiepilogo::FormShow()
{
    UltimaChiave.clear();
    txtTrova->clear();
    lblTotale->setText(QStringLiteral("0,00"));
    // Without the selection window the type is empty, and Read lists every article.
    const QString typed = frmMenuRiepilogo ? frmMenuRiepilogo->txtTipologia->text() : QString();

    {
        // The wait cursor lasts through both the reading and the filling of the list; the focus
        // moves only after it ends.
        const WaitCursor wait;
        Inventory inv = Read(ArticleArchive().archive(), typed);
        titTipologia->setText(inv.header);
        ShowListLines(lstRecords, std::move(inv.lines), PointSizeFor(rowWidth()));
        // An incomplete read shows the raw running total and leaves panInfo with its previous
        // count text.
        if (inv.complete) {
            lblTotale->setText(TotalText(inv.runningTotal));
            panInfo->setText(CountText(lstRecords->count()));
        } else {
            lblTotale->setText(inv.runningTotal);
        }
    }
    FocusField(txtTrova);
}

void TfrmRiepilogo::btnTrovaClick()
{
    // With an empty list, a message is shown and no search is run.
    if (lstRecords->count() == 0) {
        Msg::information(kEmptyList);
        return;
    }
    FindNextInList(lstRecords, txtTrova->text(), UltimaChiave);
}

void TfrmRiepilogo::btnStampaClick()
{
    // Prints exactly what is shown: the listed lines, a rule of 26 dashes and the total label's
    // text, which is only a partial sum when the read was incomplete.
    QStringList body = lines();
    body << QString(26, QLatin1Char('-')) << QStringLiteral("VALORE TOTALE: ") + Trim(lblTotale->text());
    PrintListSummary(this, QStringLiteral("Inventario merce - Tipologia: ") + Trim(titTipologia->text()), body);
}

void TfrmRiepilogo::btnEsciClick() { close(); }

void TfrmRiepilogo::imgGuidaClick() { ShowInventoryHelp(this); }

// Runs for every way of closing. It empties the list and hides the wait label of the selection
// window, if that window exists, before the base class closes the dialog.
void TfrmRiepilogo::done(int r)
{
    lstRecords->clear();
    if (frmMenuRiepilogo) frmMenuRiepilogo->lblAttendere->hide();
    QDialog::done(r);
}
