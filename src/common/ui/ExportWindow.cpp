#include "common/ui/ExportWindow.h"
#include "common/ProgramFolder.h"
#include "common/archive.h"
#include "common/ui/Msg.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Widgets.h"
#include "common/xls.h"
#include "shell/Guida.h"
#include "shell/OpenURL.h"
#include <QAbstractItemDelegate>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

const QString kExportAsk = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
    "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kExportDone = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kExportError = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");

namespace {
// The grid keeps its own row numbers in column 0 and its headers: a plain string grid.
QTableWidget* makeGrid(QWidget* parent, const ExportSpec& spec)
{
    auto* g = make<QTableWidget>(parent, "grdRecords");
    const int columns = int(spec.columns.size()) + 1;
    g->setColumnCount(columns);
    QStringList headers{QStringLiteral("N.")};
    for (const ExportColumn& c : spec.columns) headers << c.gridHeader;
    g->setHorizontalHeaderLabels(headers);
    g->setColumnWidth(0, 60);
    for (int c = 1; c < columns; ++c) g->setColumnWidth(c, spec.columns[std::size_t(c - 1)].gridWidth);
    g->verticalHeader()->setVisible(false);
    g->verticalHeader()->setMinimumSectionSize(ExportWindow::kRowHeight);
    g->verticalHeader()->setDefaultSectionSize(ExportWindow::kRowHeight);
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->setAlternatingRowColors(true);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    g->setFont(QFont(QStringLiteral("Verdana"), 9));
    return g;
}

// A grid cell that keeps its text as a plain string: a large archive fills the grid with
// hundreds of thousands of them.
class GridCell : public QTableWidgetItem {
public:
    static constexpr int Type = QTableWidgetItem::UserType + 1;
    explicit GridCell(QStringView text) : QTableWidgetItem(Type), m_text(text.toString()) {}
    const QString& plainText() const { return m_text; }
    QVariant data(int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole) return m_text;
        return QTableWidgetItem::data(role);
    }
    void setData(int role, const QVariant& value) override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole) m_text = value.toString();
        QTableWidgetItem::setData(role, value);  // tells the grid
    }
    QTableWidgetItem* clone() const override { return new GridCell(*this); }

private:
    QString m_text;
};

// While the grid is filled it neither repaints nor hears of every cell; it repaints once after.
class QuietFill {
public:
    explicit QuietFill(QTableWidget* g) : m_grid(g), m_block(g->model())
    {
        m_grid->setUpdatesEnabled(false);
    }
    ~QuietFill()
    {
        m_block.unblock();
        m_grid->setUpdatesEnabled(true);
        m_grid->viewport()->update();
    }

private:
    QTableWidget* m_grid;
    QSignalBlocker m_block;
};
}  // namespace

ExportWindow::ExportWindow(ExportSpec spec, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_spec(std::move(spec))
{
    setWindowTitle(m_spec.caption);
    setFixedSize(862, 560);
    SetGradientBackground(this, Qt::white, QColor(0xBF, 0xD8, 0xEF));

    m_readOnly.push_back(true);
    for (const ExportColumn& c : m_spec.columns) m_readOnly.push_back(c.readOnly);

    auto* panel = make<QFrame>(this, "panPrincipale");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(panel);

    m_panInfo = make<QLabel>(this, "panInfo");
    m_panInfo->setText(QStringLiteral("Esportazione archivio in Microsoft Excel."));
    m_panInfo->setFrameShape(QFrame::Panel);
    m_panInfo->setFrameShadow(QFrame::Sunken);
    m_panInfo->setMinimumHeight(24);
    outer->addWidget(m_panInfo);

    m_grid = makeGrid(panel, m_spec);
    m_grid->setRowCount(kDesignRows);
    for (int r = 0; r < kDesignRows; ++r) setEmptyRow(r);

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

    connect(m_cmdEsporta, &PictureCommand::clicked, this, &ExportWindow::cmdEsportaClick);
    connect(m_cmdGuida, &PictureCommand::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(m_cmdEsci, &PictureCommand::clicked, this, &ExportWindow::cmdEsciClick);
    ClearHintOver(m_panInfo, {this, panel, m_grid, m_grid->viewport(), commands});
}

QString ExportWindow::filePath() const { return programFolder() + m_spec.fileName; }

QTableWidgetItem* ExportWindow::makeItem(int column, QStringView text) const
{
    auto* item = new GridCell(text);
    if (m_readOnly[std::size_t(column)]) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

void ExportWindow::setEmptyRow(int row)
{
    for (int c = 0; c < m_grid->columnCount(); ++c) m_grid->setItem(row, c, makeItem(c, QString()));
}

void ExportWindow::fillFromArchive(const CardArchive& archive)
{
    int count = 0;
    ExportRows rows(int(m_spec.columns.size()));
    try {
        count = archive.count();
        if (count == 0) return;
        rows.reserve(count);
        ReadExportRows(archive, m_spec.columns, rows);
    } catch (const std::exception&) {
        // Silent: the rows read so far are shown.
    }
    if (count > 0) setRows(count, rows);
}

void ExportWindow::setRows(int count, const ExportRows& rows)
{
    m_grid->setRowCount(count);
    QuietFill quiet(m_grid);
    const int filled = qMin(count, rows.rowCount());
    const int columns = int(m_spec.columns.size());
    for (int r = 0; r < filled; ++r) {
        m_grid->setItem(r, 0, makeItem(0, QString::number(r + 1)));
        for (int c = 0; c < columns; ++c) m_grid->setItem(r, c + 1, makeItem(c + 1, rows.cell(r, c)));
    }
    for (int r = filled; r < count; ++r) setEmptyRow(r);
}

void ExportWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void ExportWindow::FormShow() { fillGrid(); }

void ExportWindow::cmdEsportaClick()
{
    // A cell being edited counts with what it holds now.
    if (QWidget* editor = m_grid->indexWidget(m_grid->currentIndex())) {
        QAbstractItemDelegate* d = m_grid->itemDelegateForIndex(m_grid->currentIndex());
        emit d->commitData(editor);
        emit d->closeEditor(editor);
    }

    if (!Msg::confirm(kExportAsk)) return;

    std::vector<XlsColumn> columns;
    columns.reserve(m_spec.columns.size());
    for (const ExportColumn& c : m_spec.columns) columns.push_back({c.fileTitle, c.fileWidth});
    const QString path = filePath();
    try {
        QString held;
        WriteXls(path, m_spec.worksheet, columns, m_grid->rowCount(), [this, &held](int r, int c) -> QStringView {
            const QTableWidgetItem* item = m_grid->item(r, c + 1);
            if (!item) return {};
            if (item->type() == GridCell::Type) return static_cast<const GridCell*>(item)->plainText();
            held = item->text();
            return held;
        });
    } catch (const std::exception&) {
        Msg::plain(kExportError);
        return;
    }
    if (Msg::confirm(kExportDone)) TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

void ExportWindow::cmdGuidaClick() { ShowHelp(this, m_spec.helpTitle, m_spec.helpParagraphs); }

void ExportWindow::cmdEsciClick() { close(); }
