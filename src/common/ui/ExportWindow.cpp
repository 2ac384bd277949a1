/*
 * Builds the export dialog from an ExportSetup. The model's column 0 is "N." and the other columns
 * follow setup.columns; the grid keeps "N." and the setup's frozen column in place, beside a
 * column of picture commands and a hint line. The window starts with kDesignRows empty rows. When
 * it goes from hidden to shown, it paints first, then fillGrid reads the archive, optionally
 * filtered and sorted, and a failure sets m_fillFailed. The frozen column is refitted on model
 * resets, on edits spanning it and on grid resizes. Exporting writes the model's cells as they
 * stand, edits included, through WriteXls, without column 0.
 */
#include "common/ui/ExportWindow.h"
#include "common/HelpTexts.h"
#include "common/errors.h"
#include "common/ProgramFolder.h"
#include "common/archive.h"
#include "common/ui/ExportGridModel.h"
#include "common/ui/FrozenTableView.h"
#include "common/ui/Msg.h"
#include "common/ui/HintLine.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Pictures.h"
#include "common/ui/Widgets.h"
#include "common/xls.h"
#include "common/ui/Guida.h"
#include "common/ui/OpenURL.h"
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

// Asked before writing; a no writes nothing.
const QString kExportAsk = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
    "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// Shown after a successful write; yes opens the written file.
const QString kExportDone = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
// Shown when writing throws ProgramError.
const QString kExportError = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");

namespace {
// Column 0 is "N." and always read-only, and setup column i becomes grid column i + 1. Every
// columns[c - 1] lookup in this file relies on that shift.
ExportGridModel* makeModel(QObject* parent, const ExportSetup& setup)
{
    QStringList headers{QStringLiteral("N.")};
    std::vector<bool> readOnly{true};
    for (const ExportColumn& c : setup.columns) {
        headers << c.gridHeader;
        readOnly.push_back(c.readOnly);
    }
    return new ExportGridModel(std::move(headers), std::move(readOnly), parent);
}

// The least width at which a header cell shows its title whole: the header elides the title to
// its label room less a margin each side, and draws it bold when the column holds the current cell.
int HeaderWidth(const QHeaderView* header, int column)
{
    const QString title = header->model()->headerData(column, Qt::Horizontal).toString();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QFont bold = header->font();
    bold.setBold(true);
    // The plain title gets four margins and the bold one two; the wider wins, plus 2. With margin
    // 4, a title 50 pixels plain and 55 bold gives 66 against 63, so 68.
    const int plain = header->fontMetrics().horizontalAdvance(title) + 4 * margin;
    const int strong = QFontMetrics(bold).horizontalAdvance(title) + 2 * margin;
    return std::max(plain, strong) + 2;
}

// A plain string grid with its own row numbers in column 0. "N." and the column that tells rows
// apart stay in place while the others scroll sideways column by column; every header shows whole.
FrozenTableView* makeGrid(QWidget* parent, ExportGridModel* model, const ExportSetup& setup)
{
    auto* g = make<FrozenTableView>(parent, "grdRecords");
    g->setModel(model);
    g->verticalHeader()->setVisible(false);
    g->verticalHeader()->setMinimumSectionSize(ExportWindow::kRowHeight);
    g->verticalHeader()->setDefaultSectionSize(ExportWindow::kRowHeight);
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->setAlternatingRowColors(true);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    g->setFont(QFont(QStringLiteral("Verdana"), 9));
    // Polishing first means the header's font and style metrics used by HeaderWidth below are
    // those the header will draw with.
    g->ensurePolished();
    // "N." is at least 60 pixels wide. Each other column takes its setup width, unless its header
    // needs more.
    g->setColumnWidth(0, std::max(60, HeaderWidth(g->horizontalHeader(), 0)));
    for (int c = 1; c < model->columnCount(); ++c)
        g->setColumnWidth(c, std::max(setup.columns[std::size_t(c - 1)].gridWidth, HeaderWidth(g->horizontalHeader(), c)));
    QList<int> fixed{0};
    // Column 0 is always frozen. frozenColumn is added only when it names a data column, so 0 or
    // an out-of-range value freezes "N." alone.
    if (setup.frozenColumn > 0 && setup.frozenColumn < model->columnCount()) fixed << setup.frozenColumn;
    g->freezeColumns(fixed);
    return g;
}
}  // namespace

ExportSetup MakeExportSetup(QString caption, QString fileName, QString worksheet, std::vector<ExportColumn> columns,
                            const HelpText& help, std::optional<ArchiveDescription> archive)
{
    // Fields not passed keep their defaults: no row filter, sortColumn -1, no banner, frozenColumn
    // 1.
    ExportSetup s;
    s.caption = std::move(caption);
    s.fileName = std::move(fileName);
    s.worksheet = std::move(worksheet);
    s.columns = std::move(columns);
    s.helpTitle = help.title;
    s.helpParagraphs = help.paragraphs;
    s.archive = std::move(archive);
    return s;
}

ExportSetup WithBanner(ExportSetup setup)
{
    // Taken by value, so the caller's setup is untouched and calls can be chained.
    setup.banner = true;
    return setup;
}

ExportWindow::ExportWindow(ExportSetup setup, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_setup(std::move(setup))
{
    setWindowTitle(m_setup.caption);
    setFixedSize(862, 560);
    SetGradientBackground(this, Qt::white, QColor(0xBF, 0xD8, 0xEF));

    auto* panel = make<QFrame>(this, "panPrincipale");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    if (m_setup.banner) {
        outer->addWidget(MakeTitleBanner(this, m_setup.caption.trimmed()), 0, Qt::AlignHCenter);
    }
    outer->addWidget(panel);

    m_panInfo = make<QLabel>(this, "panInfo");
    m_panInfo->setText(QStringLiteral("Esportazione archivio in Microsoft Excel."));
    m_panInfo->setFrameShape(QFrame::Panel);
    m_panInfo->setFrameShadow(QFrame::Sunken);
    m_panInfo->setMinimumHeight(24);
    outer->addWidget(m_panInfo);

    m_model = makeModel(this, m_setup);
    // Before any fill the grid shows kDesignRows empty rows: an ExportRows with no rows leaves
    // m_filled at 0.
    m_model->setRows(kDesignRows, ExportRows(int(m_setup.columns.size())));
    m_grid = makeGrid(panel, m_model, m_setup);

    auto* commands = make<QFrame>(panel, "shpComandi");
    commands->setStyleSheet(QStringLiteral("#shpComandi { background: white; border: 1px solid #9DB9D8;"
                                           " border-radius: 8px; }"));
    const QSize pic(64, 64);
    m_cmdEsporta = make<PictureCommand>(commands, "cmdEsporta",
                                        MakePicture(QStringLiteral("XLS"), pic, QColor(0x1E, 0x7B, 0x45)),
                                        QStringLiteral("Esporta l'archivio in formato Microsoft Excel."), m_panInfo);
    m_cmdGuida = make<PictureCommand>(commands, "cmdGuida",
                                      MakePicture(QStringLiteral("?"), pic, QColor(0x2A, 0x5D, 0xB0)),
                                      QStringLiteral("Visualizza la pagina della guida sensibile al contesto."),
                                      m_panInfo);
    m_cmdEsci = make<PictureCommand>(commands, "cmdEsci",
                                     MakePicture(QStringLiteral("Esci"), pic, QColor(0xB0, 0x30, 0x30)),
                                     QStringLiteral("Esci da questo ambiente di lavoro."), m_panInfo);
    auto* col = new QVBoxLayout(commands);
    col->setContentsMargins(10, 14, 10, 14);
    col->setSpacing(18);
    col->addWidget(m_cmdEsporta, 0, Qt::AlignHCenter);
    col->addWidget(m_cmdGuida, 0, Qt::AlignHCenter);
    col->addWidget(m_cmdEsci, 0, Qt::AlignHCenter);
    col->addStretch(1);

    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 8, 8, 8);
    row->addWidget(m_grid, 1);
    row->addWidget(commands);

    // Each fill, sort and edit fits the fixed identifying column to what it holds, and so does the
    // grid taking its size.
    m_grid->installEventFilter(this);
    // A reset covers both fill and sort. Edits refit only when their range spans the frozen
    // column, so edits elsewhere cause no re-measuring.
    connect(m_model, &QAbstractItemModel::modelReset, this, &ExportWindow::fitFixedColumn);
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        if (from.column() <= m_setup.frozenColumn && m_setup.frozenColumn <= to.column()) fitFixedColumn();
    });

    connect(m_cmdEsporta, &PictureCommand::clicked, this, &ExportWindow::cmdEsportaClick);
    connect(m_cmdGuida, &PictureCommand::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(m_cmdEsci, &PictureCommand::clicked, this, &ExportWindow::cmdEsciClick);
    ClearHintOver(m_panInfo, {this, panel, m_grid, m_grid->viewport(), m_grid->horizontalHeader()->viewport(), commands});
    // The fixed columns are the grid too.
    if (QTableView* fixed = m_grid->frozenView())
        ClearHintOver(m_panInfo, {fixed, fixed->viewport(), fixed->horizontalHeader()->viewport()});
    // The hint line itself and every other plain part of the window.
    ClearHintOverBackgrounds(m_panInfo, this);
}

QTableView* ExportWindow::grid() const { return m_grid; }

QString ExportWindow::filePath() const { return programFolder() + m_setup.fileName; }

void ExportWindow::fillGrid()
{
    // Without an archive the design rows stay, unless a subclass's own fillGrid fills the grid.
    if (!m_setup.archive) return;
    try {
        // Getting the archive may throw ArchiveError. Then no fill runs and the export is refused.
        const CardArchive archive = m_setup.archive->archive();
        if (m_setup.rowFilter)
            fillFromArchive(archive, m_setup.rowFilter, m_setup.sortColumn);
        else
            fillFromArchive(archive);
    } catch (const ArchiveError&) {
        // Silent: an archive that cannot be named keeps the design rows.
        m_fillFailed = true;
    }
}

void ExportWindow::fillFromArchive(const CardArchive& archive)
{
    int count = 0;
    ExportRows rows(int(m_setup.columns.size()));
    try {
        count = archive.count();
        // An empty archive returns before setRows and keeps the design rows. If count() itself
        // throws, count stays 0 and the grid is unchanged. If reading throws after the count, the
        // rows read so far are shown.
        if (count == 0) return;
        ReadExportRows(archive, m_setup.columns, rows);
    } catch (const ProgramError&) {
        // Silent: the rows read so far are shown.
        m_fillFailed = true;
    }
    // The row count is the number of rows actually read, so a partial read shows no empty rows
    // after them.
    if (count > 0) setRows(rows.rowCount(), std::move(rows));
}

void ExportWindow::fillFromArchive(const CardArchive& archive, const ExportFilter& take, int sortColumn)
{
    ExportRows rows(int(m_setup.columns.size()));
    int count = 0;
    try {
        count = archive.count();
        if (count == 0) return;
        ReadExportRows(archive, m_setup.columns, rows, take);
    } catch (const ProgramError&) {
        // Silent: the rows taken so far are shown, unsorted.
        m_fillFailed = true;
    }
    if (count == 0) return;  // an archive that cannot be read keeps the design rows
    const int taken = rows.rowCount();
    // taken may be 0 when there are cards but none passed the filter; the grid then has no rows.
    setRows(taken, std::move(rows));
    // Sorting happens only after a complete fill; after a failure the rows stay in file order.
    if (!m_fillFailed && sortColumn >= 0) StringGridSort(sortColumn);
}

void ExportWindow::StringGridSort(int column)
{
    // Updates are off across the model reset so the grid repaints once, after the sort.
    m_grid->setUpdatesEnabled(false);
    m_model->sortRows(column);
    m_grid->setUpdatesEnabled(true);
}

void ExportWindow::setRows(int count, ExportRows rows) { m_model->setRows(count, std::move(rows)); }

void ExportWindow::fitFixedColumn()
{
    const int column = m_setup.frozenColumn;
    // There is nothing to fit when the setup's column was not frozen (makeGrid skipped it) or is
    // "N.".
    if (!m_grid->frozenColumns().contains(column) || column == 0) return;
    const int made =
        std::max(m_setup.columns[std::size_t(column - 1)].gridWidth, HeaderWidth(m_grid->horizontalHeader(), column));
    // With a 700-pixel grid, most is at least 280. With made 120, the width ends between 120 and
    // 280; when made exceeds two fifths of the grid, most equals made and the width is fixed at
    // made.
    const int most = std::max(made, m_grid->width() * 2 / 5);
    // The search may stop at a text already most pixels wide, since the clamp would cut it there
    // anyway.
    const int row = m_model->widestRow(column, m_grid->fontMetrics(), most);
    // With no text at all, wanted is 0 and the clamp raises it to made.
    const int wanted = row < 0 ? 0 : m_grid->columnWidthFor(m_model->index(row, column));
    m_grid->setFrozenColumnWidth(column, std::clamp(wanted, made, most));
}

bool ExportWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Since most depends on the grid's width, a resize refits the column. The event is still
    // passed on.
    if (watched == m_grid && event->type() == QEvent::Resize) fitFixedColumn();
    return QDialog::eventFilter(watched, event);
}

void ExportWindow::setVisible(bool visible)
{
    // Only a change from hidden to shown counts, so setVisible(true) on an open window does not
    // refill.
    const bool opening = visible && !isVisible();
    QDialog::setVisible(visible);
    if (!opening || !isVisible()) return;
    // The wait sign shows with the window, not after the fill.
    const WaitCursor wait;
    PaintNow(this);
    FormShow();
}

void ExportWindow::FormShow()
{
    const WaitCursor wait;
    // The flag is cleared before each fill, so the export refusal reflects only the latest fill.
    m_fillFailed = false;
    fillGrid();
}

void ExportWindow::cmdEsportaClick()
{
    // A grid that does not hold the whole archive is never written over a file.
    if (m_fillFailed) {
        Msg::plain(kAccessError);
        return;
    }
    // A cell being edited counts with what it holds now.
    m_grid->commitOpenEditor();

    if (!Msg::confirm(kExportAsk)) return;

    std::vector<XlsColumn> columns;
    columns.reserve(m_setup.columns.size());
    // File columns take the setup's fileTitle and fileWidth, not the grid's headers and widths.
    for (const ExportColumn& c : m_setup.columns) columns.push_back({c.fileTitle, c.fileWidth});
    const QString path = filePath();
    try {
        const WaitCursor wait;
        const ExportGridModel* model = m_model;
        // Every model row is written, including empty rows past the fill. c + 1 skips "N.", so
        // file column c is grid column c + 1.
        WriteXls(path, m_setup.worksheet, columns, model->rowCount(),
                 [model](int r, int c) { return model->cell(r, c + 1); });
    } catch (const ProgramError&) {
        Msg::plain(kExportError);
        return;
    }
    // The offer to open comes only after a successful write; the path goes in double quotes.
    if (Msg::confirm(kExportDone)) TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

void ExportWindow::cmdGuidaClick() { ShowHelp(this, m_setup.helpTitle, m_setup.helpParagraphs); }

void ExportWindow::cmdEsciClick() { close(); }
