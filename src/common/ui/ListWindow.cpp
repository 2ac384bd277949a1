/*
 * Builds the list and search dialogs over a card archive, plus the list-box helpers they and other
 * windows share. The constructor lays out an optional banner, a criteria panel for search windows
 * and the result panel; the first show either focuses the criteria or fills the list through the
 * setup's test. A search reads the criteria edits, lists matching cards and switches one way to
 * the result panel; find-next, print and the double-click pick all work on the lines held by
 * lstRecords. The setup's archive, findKey and line are read when needed, and a missing one that
 * is needed throws logic_error.
 */
#include "common/ui/ListWindow.h"
#include "common/errors.h"
#include <stdexcept>
#include "common/archive.h"
#include "common/dates.h"
#include "common/listline.h"
#include "common/report/Report.h"
#include "common/text.h"
#include "common/ui/FieldConventions.h"
#include "common/ui/FocusRect.h"
#include "common/ui/FocusSelection.h"
#include "common/ui/LineList.h"
#include "common/ui/Msg.h"
#include "common/ui/Pictures.h"
#include "common/ui/TextStart.h"
#include "common/ui/Widgets.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

const QString kEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

QStringList FindNextInstructions()
{
    return {QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e "
                           "premere il pulsante Trova."),
            QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di "
                           "nuovo clic su Trova.")};
}

namespace {
// Narrowest row width in pixels; ShowListLines widens every row past it for a longer line.
const int kItemWidth = 1400;
// Room either side of an item's text.
const int kItemMargin = 4;
// Characters of the last column that the window opens wide enough to show after its start.
const int kLastColumnShown = 60;
// Starting size: placeOnScreen treats the width as a floor (screen allowing) and the height as a
// ceiling.
const QSize kDesignSize(862, 560);

QLabel* instruction(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// Return in an edit moves the focus along its chain; it must not press a default button.
QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    return MakeButton(parent, name, text, 100);
}

// Focus-rectangle name of an edit: a leading "txt" is dropped before "eff" is added, so "txtA"
// gives "effA" and "abc" gives "effabc".
QString effName(const char* edit)
{
    QString n = QLatin1String(edit);
    if (n.startsWith(QLatin1String("txt"))) n = n.mid(3);
    return QStringLiteral("eff") + n;
}

}  // namespace

// Without an archive this throws, so archive() can later dereference the optional without a check.
ListWindow::ListWindow(const ListWindowSetup& setup, QWidget* parent) : QDialog(parent), m_setup(setup)
{
    if (!m_setup.archive) throw std::logic_error("list window without an archive");
    SetProcessFormats();
    setWindowTitle(setup.caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(kDesignSize);

    auto* main = new QVBoxLayout(this);
    if (!setup.banner.isEmpty()) {
        imgLogo = MakeTitleBanner(this, setup.banner);
        main->addWidget(imgLogo, 0, Qt::AlignHCenter);
    }
    // A non-empty criteria list creates panAvvio, which is what isSearchWindow tests; the result
    // panel then starts hidden until a search succeeds.
    if (!setup.criteria.empty()) {
        panAvvio = make<QWidget>(this, "panAvvio");
        buildCriteriaPanel(panAvvio);
        main->addWidget(panAvvio);
    }
    panContainer = make<QWidget>(this, "panContainer");
    buildResultPanel(panContainer);
    main->addWidget(panContainer);
    if (panAvvio) panContainer->hide();

    // lblMemory stays hidden; its text is read back as the pick mode in lstRecordsDblClick.
    if (setup.callerMode) {
        lblMemory = make<QLabel>(this, "lblMemory");
        lblMemory->hide();
    }
}

void ListWindow::buildCriteriaPanel(QWidget* host)
{
    auto* v = new QVBoxLayout(host);
    v->addWidget(instruction(host, QStringLiteral(
        "Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da trovare "
        "e premere il pulsante Cerca.")));
    v->addWidget(instruction(host, QStringLiteral("Lasciare in bianco tutti gli altri campi.")));
    v->addWidget(instruction(host, QStringLiteral(
        "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente.")));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(0);
    // Two columns filled top to bottom, rows = ceil(n / 2): 5 criteria give 3 rows, items 0-2 in
    // column 0 and items 3-4 in column 1 at rows 0-1. Only called with criteria, so rows is at
    // least 1 and the modulo never divides by zero.
    const int rows = int(m_setup.criteria.size() + 1) / 2;
    for (std::size_t i = 0; i < m_setup.criteria.size(); ++i) {
        const SearchCriterion& c = m_setup.criteria[i];
        auto* cell = new QWidget(host);
        auto* cv = new QVBoxLayout(cell);
        cv->setContentsMargins(0, 2, 0, 2);
        cv->setSpacing(0);
        auto* caption = new QLabel(c.caption, cell);
        auto* edit = make<QLineEdit>(cell, c.edit);
        cv->addWidget(caption);
        cv->addWidget(WithFocusRect(edit, effName(c.edit)));
        KeepTextStartInSight(edit);
        // m_criteria keeps the order of m_setup.criteria; btnCercaClick pairs the two by index.
        m_criteria.push_back(edit);
        grid->addWidget(cell, int(i) % rows, int(i) / rows);
    }
    // Return moves along the criteria, from the last back to the first.
    for (std::size_t i = 0; i < m_criteria.size(); ++i)
        MoveOnReturn(m_criteria[i], m_criteria[(i + 1) % m_criteria.size()]);
    v->addLayout(grid);
    v->addStretch(1);

    // Hidden until btnCerca is pressed; done hides it again on close.
    lblAttendere = make<QLabel>(host, "lblAttendere", QStringLiteral("Ricerca schede in corso. Attendere..."));
    QFont f = lblAttendere->font();
    f.setBold(true);
    lblAttendere->setFont(f);
    lblAttendere->hide();
    lblConta = make<QLabel>(host, "lblConta");
    lblConta->hide();

    btnCerca = button(host, "btnCerca", QStringLiteral("Cerca"));
    btnAnnulla = button(host, "btnAnnulla", QStringLiteral("Chiudi"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblAttendere);
    buttons->addStretch(1);
    buttons->addWidget(btnCerca);
    buttons->addWidget(btnAnnulla);
    v->addLayout(buttons);

    // The wait label is shown on press, before the click handler starts the search.
    connect(btnCerca, &QPushButton::pressed, this, &ListWindow::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &ListWindow::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void ListWindow::buildResultPanel(QWidget* host)
{
    auto* v = new QVBoxLayout(host);
    v->setContentsMargins(0, 0, 0, 0);
    for (const QString& line : FindNextInstructions()) v->addWidget(instruction(host, line));
    // The double-click instruction appears only when eventFilter will turn a double click into a
    // pick.
    if (m_setup.pick)
        v->addWidget(instruction(host, QStringLiteral(
            "Per richiamare i dati di una scheda, selezionarla con un doppio clic.")));

    txtTrova = make<QLineEdit>(host, "txtTrova");
    btnTrova = button(host, "btnTrova", QStringLiteral("Trova"));
    MoveOnReturn(txtTrova, btnTrova);
    KeepTextStartInSight(txtTrova);
    auto* find = new QHBoxLayout;
    find->addWidget(txtTrova, 1);
    find->addWidget(btnTrova);
    v->addLayout(find);

    lstRecords = MakeListBox(host);
    // Mouse events reach the list through its viewport, so the double click is caught there by
    // eventFilter.
    lstRecords->viewport()->installEventFilter(this);
    v->addWidget(lstRecords, 1);

    btnStampa = button(host, "btnStampa", QStringLiteral("Stampa"));
    btnChiudi = button(host, "btnChiudi", QStringLiteral("Chiudi"));
    auto* bottom = new QHBoxLayout;
    // lblTrovate exists only in search windows, where btnCercaClick sets its text.
    if (isSearchWindow()) {
        lblTrovate = make<QLabel>(host, "lblTrovate");
        bottom->addWidget(lblTrovate);
    }
    bottom->addStretch(1);
    bottom->addWidget(btnStampa);
    bottom->addWidget(btnChiudi);
    v->addLayout(bottom);

    connect(btnTrova, &QPushButton::clicked, this, &ListWindow::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &ListWindow::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

CardArchive ListWindow::archive() const { return m_setup.archive->archive(); }

QString& ListWindow::lastKey()
{
    // Throws without findKey; showEvent calls this on the first show, so every window's setup
    // needs one.
    if (!m_setup.findKey) throw std::logic_error("list window without a find key");
    return *m_setup.findKey;
}

QString ListWindow::countText(int items) const
{
    // An empty label gives an empty count; otherwise %1 takes the number, so "%1 found" with 7
    // gives "7 found".
    return m_setup.countLabel.isEmpty() ? QString() : m_setup.countLabel.arg(items);
}

QString ListWindow::listLine(const CardRecord& r) const
{
    // Without a line format this throws unless a subclass overrides listLine.
    if (!m_setup.line) throw std::logic_error("list window without a line");
    return m_setup.line->build(r);
}

bool ListWindow::showsLine(const CardRecord& r, QStringView trimmedLine) const
{
    // With a line format the test is left to buildsTrimmed; otherwise the line is built through
    // listLine, which a subclass may override, then trimmed and compared.
    return m_setup.line ? m_setup.line->buildsTrimmed(r, trimmedLine) : Trim(listLine(r)) == trimmedLine;
}

void ListWindow::printList() { PrintListSummary(this, m_setup.printTitle, lines()); }

QStringList ListWindow::lines() const
{
    return lstRecords->lines();
}

int ListWindow::selectedRow() const { return lstRecords->selectedRow(); }

int ListWindow::lastColumnStart() const
{
    try {
        // Columns are padded to their width, so an empty card's line ends where the last column starts.
        return int(listLine(CardRecord(m_setup.archive->layout())).size());
    } catch (const ProgramError&) {
        // A ProgramError gives 0, so the window is sized for kLastColumnShown characters alone.
        return 0;
    }
}

void ListWindow::placeOnScreen()
{
    // The parent's screen is used when there is a parent; with no screen at all the design size
    // and position stay.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QFontMetrics fm(QFont(QStringLiteral("Courier New"), m_setup.itemPointSize));
    const QMargins m = layout()->contentsMargins();
    const int chrome = m.left() + m.right() + 2 * lstRecords->frameWidth() +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lstRecords) + 4;
    // Wanted width: lastColumnStart plus 60 'M' characters in the list font, plus layout margins,
    // list frame, scroll bar and 4 spare pixels. Example: start 40, so 100 characters at 9 px =
    // 900, chrome 40, want 940; on a 1920-wide area width = max(862, min(940, 1904)) = 940; on an
    // 800-wide area max(800, min(940, 784)) = 800.
    const int want = fm.horizontalAdvance(QString(lastColumnStart() + kLastColumnShown, QLatin1Char('M'))) + chrome;
    // Room for the frame that the window manager draws around the client area.
    const int width = qMax(qMin(kDesignSize.width(), area.width()), qMin(want, area.width() - 16));
    // The height leaves 40 pixels of the area; the window is centred across, and down with 30
    // pixels discounted, never above the area's top.
    const int height = qMin(kDesignSize.height(), area.height() - 40);
    resize(width, height);
    move(area.left() + (area.width() - width) / 2, area.top() + qMax(0, (area.height() - height - 30) / 2));
}

void ListWindow::setVisible(bool visible)
{
    // Placed only on the first show and before it becomes visible, so it appears already sized;
    // later shows keep the size and position the user gave it.
    if (visible && !m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    QDialog::setVisible(visible);
}

void ListWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Everything below runs on the first show only.
    if (m_shown) return;
    m_shown = true;
    lastKey().clear();
    if (lstRecords->count() > 0) lstRecords->setCurrentRow(0);
    txtTrova->clear();
    // A search window waits for Cerca; a list window reads the archive now, before the focus goes
    // to txtTrova.
    if (isSearchWindow()) {
        if (!m_criteria.empty()) FocusField(m_criteria.front());
    } else {
        fill();
        FocusField(txtTrova);
    }
}

void ListWindow::done(int r)
{
    // Runs on every close path, accept or reject, so a hidden dialog keeps no lines.
    lstRecords->clear();
    if (lblAttendere) lblAttendere->hide();
    QDialog::done(r);
}

bool ListWindow::eventFilter(QObject* o, QEvent* e)
{
    // Only double clicks on the list's viewport are handled: with pick they are consumed and open
    // the pick, without it they reach the list view unchanged.
    if (lstRecords && o == lstRecords->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        if (m_setup.pick) {
            lstRecordsDblClick();
            return true;
        }
        return false;
    }
    return QDialog::eventFilter(o, e);
}

void ListWindow::btnCercaMouseDown()
{
    if (!lblAttendere) return;
    lblAttendere->show();
    // repaint paints at once, because the search that follows keeps the event loop from painting
    // the label.
    lblAttendere->repaint();
}

void ListWindow::btnCercaClick()
{
    // A hidden panAvvio means a search has already switched the panels.
    if (!isSearchWindow() || panAvvio->isHidden()) return;  // one search per window
    btnCercaMouseDown();

    std::vector<std::pair<QString, QString>> criteria;
    for (std::size_t i = 0; i < m_criteria.size(); ++i)
        criteria.emplace_back(QLatin1String(m_setup.criteria[i].field), m_criteria[i]->text());
    QStringList found;
    try {
        const WaitCursor wait;
        const CardArchive source = archive();
        const CardMatcher matcher(source.layout(), criteria);
        lblConta->setText(QString::number(matcher.filled()));
        lstRecords->clear();
        // found collects the lines of matching cards; they reach the list only after the try, once
        // the archive has been read.
        ListedLines(
            source, [&](const CardRecord& r) { return matcher.matches(r); },
            [this](const CardRecord& r) { return listLine(r); }, found);
    } catch (const ProgramError&) {
        // On failure the panels are not switched, so the criteria stay for another search.
        Msg::plain(kAccessError);
        return;
    }
    showLines(std::move(found));
    // The count is read back from the list once the lines are set.
    lblTrovate->setText(countText(lstRecords->count()));

    // The results are shown before the criteria are hidden, then txtTrova takes the focus for
    // find-next.
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    FocusField(txtTrova);
}

void ListWindow::fill()
{
    QStringList found;
    try {
        const WaitCursor wait;
        lstRecords->clear();
        ListedLines(
            archive(), [this](const CardRecord& r) { return listed(r); },
            [this](const CardRecord& r) { return listLine(r); }, found);
    } catch (const ProgramError&) {
        // A failed fill keeps what it had listed.
    }
    // Whatever found holds, complete or cut short, is sorted and shown.
    showLines(std::move(found));
}

void ListWindow::showLines(QStringList lines) { ShowListLines(lstRecords, std::move(lines), m_setup.itemPointSize); }

LineList* MakeListBox(QWidget* parent)
{
    auto* list = make<LineList>(parent, "lstRecords");
    list->setTextElideMode(Qt::ElideNone);
    list->setWordWrap(false);
    return list;
}

void ShowListLines(LineList* list, QStringList lines, int pointSize)
{
    // Sorted before the widest line is measured; the sort does not change widths.
    SortListLines(lines);
    const QFont font(QStringLiteral("Courier New"), pointSize);
    const QBrush black(QColor(0, 0, 0, 255));
    // The list scrolls as far as its rows are wide: a line longer than the usual width (a long
    // note, a long value) widens every row, so that its end can be scrolled into view. The font
    // is fixed-pitch, so the line with the most characters is the widest.
    const QFontMetrics metrics(font);
    // Longest line, the first on ties; read before lines is moved into the list. Example: a
    // 200-character line at 9 px gives 1808 pixels, wider than kItemWidth, so every row is 1808
    // wide; with no lines the width is 1400.
    const QString* longest = nullptr;
    for (const QString& line : lines)
        if (!longest || line.size() > longest->size()) longest = &line;
    const int width = longest ? std::max(kItemWidth, metrics.horizontalAdvance(*longest) + 2 * kItemMargin) : kItemWidth;
    // Every row is the font's height plus 4 pixels tall, given as the size hint of each row.
    const QSize size(width, metrics.height() + 4);
    // Updates are off while font, palette and lines change, so the list repaints once when they
    // are turned back on.
    list->setUpdatesEnabled(false);
    list->setFont(font);
    QPalette palette = list->palette();
    palette.setBrush(QPalette::Text, black);
    list->setPalette(palette);
    list->setLines(std::move(lines), size);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setUpdatesEnabled(true);
}

void FindNextInList(LineList* list, const QString& typed, QString& lastKey)
{
    int selected = list->selectedRow();
    // With no selection the search starts from row 0, which is also made current.
    if (selected < 0) {
        selected = 0;
        list->setCurrentRow(0);
    }
    const int found = FindNext(list->lines(), selected, typed, lastKey);
    // A negative result leaves the current row where it was.
    if (found >= 0) {
        list->setCurrentRow(found);
        list->scrollToRow(found);
    }
}

void ListWindow::btnTrovaClick()
{
    // FindNextInList needs a list that is not empty; an empty one gets the message instead.
    if (lstRecords->count() == 0) {
        Msg::plain(kEmptyList);
        return;
    }
    FindNextInList(lstRecords, txtTrova->text(), lastKey());
}

void ListWindow::btnStampaClick() { printList(); }

void ListWindow::lstRecordsDblClick()
{
    const int row = selectedRow();
    // No selected row closes the window without a pick.
    if (row < 0) {
        reject();
        return;
    }
    // Both the chosen line and the mode are trimmed, as showsLine and pick expect them.
    const QString chosen = Trim(lstRecords->text(row));
    const QString mode = lblMemory ? Trim(lblMemory->text()) : QString();
    try {
        const WaitCursor wait;
        // The cards are found by several threads; the picks are made here, in file order.
        using Found = std::vector<std::pair<int, CardRecord>>;
        // Every card whose line equals the chosen one is picked, so duplicate lines pick several
        // cards.
        ScanInParts(
            archive(), Found(),
            [&](Found& part, int number, const CardRecord& r) {
                if (showsLine(r, chosen)) part.emplace_back(number, r);
            },
            [&](const Found& part) {
                for (const auto& [number, r] : part) pick(mode, r, number);
            });
    } catch (const ProgramError&) {
        // A failed pick closes the window; what was already written stays.
    }
    // The window closes after the pick, whether it succeeded or failed.
    reject();
}
