/*
 * Holds an export grid's cells without copying the fill's text. setRows moves in an ExportRows
 * whose first m_filled rows supply a row number (column 0) and stored texts (columns 1 on); rows
 * after them show empty. Cells the user edits live in m_edited under a row-major key, and cell,
 * text, widestRow and sortRows all let an edit win over the fill. cell hands out stored bytes or
 * edited text undecoded, and only text decodes them. sortRows rebuilds rows and edits in the new
 * order, after which every row counts as filled.
 */
#include "common/ui/ExportGridModel.h"
#include "common/cp1252.h"
#include "common/text.h"
#include "common/threads.h"
#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

// m_rows gets one column fewer than the headers because column 0 is the row number, not stored
// text. The check below throws unless readOnly has exactly one flag per header.
ExportGridModel::ExportGridModel(QStringList headers, std::vector<bool> readOnly, QObject* parent)
    : QAbstractTableModel(parent), m_headers(std::move(headers)), m_readOnly(std::move(readOnly)),
      m_rows(int(m_headers.size()) - 1)
{
    if (m_readOnly.size() != std::size_t(m_headers.size())) throw std::invalid_argument("one flag per column");
}

int ExportGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rowCount; }

int ExportGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

XlsText ExportGridModel::cell(int row, int column) const
{
    // An edit wins over everything below it, including column 0 and rows past m_filled. The
    // isEmpty test skips the hash lookup on a grid nobody edited.
    if (!m_edited.isEmpty()) {
        const auto it = m_edited.constFind(key(row, column));
        if (it != m_edited.constEnd()) return QStringView(*it);
    }
    // Rows from m_filled up to m_rowCount have no stored data and show empty. These are the design
    // rows, or the surplus when count exceeds the rows given.
    if (row >= m_filled) return {};
    if (column == 0) {
        // A number of zero or less shows as an empty cell. Otherwise it is formatted into
        // m_number, which outlives the call, so the view stays valid until the next column-0 cell
        // is asked for.
        const int n = m_rows.number(row);
        if (n <= 0) return {};
        m_number.setNum(n);
        return QStringView(m_number);
    }
    // Stored columns are shifted by one: grid column 1 is column 0 of m_rows.
    return m_rows.cell(row, column - 1);
}

QString ExportGridModel::text(int row, int column) const
{
    const XlsText t = cell(row, column);
    return t.encoded ? FromCp1252(t.cp1252.data(), int(t.cp1252.size())) : t.text.toString();
}

QVariant ExportGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return text(index.row(), index.column());
}

bool ExportGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Storing only EditRole on a column that flags marks editable keeps column 0 and read-only
    // columns as the fill made them, even when setData is called directly.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    // The key is row-major. With 5 columns, row 3 column 2 is stored under 3*5+2 = 17, and a later
    // edit of the same cell replaces the earlier text.
    m_edited.insert(key(index.row(), index.column()), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_readOnly[std::size_t(index.column())]) f |= Qt::ItemIsEditable;
    return f;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

int ExportGridModel::widestRow(int column, const QFontMetrics& metrics, int enough) const
{
    int widest = 0, row = -1;
    const auto measure = [&](int r, const QString& text) {
        const int w = metrics.horizontalAdvance(text);
        if (w > widest) {
            widest = w;
            row = r;
        }
    };
    // Row numbers, edited cells and the empty rows after the filled ones are measured.
    const int reckon = column > 0 ? m_filled : 0;
    // For column 0, reckon is 0, so every row number is measured exactly. For other columns only
    // the rows past m_filled are measured here, and they are empty unless edited.
    for (int r = reckon; r < m_rowCount; ++r) measure(r, text(r, column));
    // Edited texts of this column are measured exactly; dividing the key by the column count gives
    // back the row.
    for (auto it = m_edited.constBegin(); it != m_edited.constEnd(); ++it)
        if (it.key() % m_headers.size() == column) measure(int(it.key() / m_headers.size()), *it);

    // The texts of the fill are reckoned from the advance of each character of the code page (in
    // 64ths of a pixel), a large grid in parts at once.
    const QFontMetricsF exact(metrics);
    // This is each code page byte's advance in 64ths of a pixel. A character 7.5 pixels wide
    // counts 480, so a reckoning of 6400 stands for 100 pixels.
    int advance[256];
    for (int b = 0; b < 256; ++b)
        advance[b] = qRound(64 * exact.horizontalAdvance(FromCp1252Char(static_cast<unsigned char>(b))));
    struct Reckoned {
        int width;
        int row;
    };
    std::vector<Reckoned> reckoned(std::size_t(reckon), Reckoned{0, 0});
    // Below 20000 rows there is one part. With 50000 rows and 4 parts, part 1 covers rows 12500 to
    // 24999. qint64 keeps reckon * part from overflowing, and each part writes only its own slots
    // of reckoned.
    const int parts = reckon >= 20000 ? std::min(Processors(), 8) : 1;
    RunParts(parts, [&](int part) {
        const int from = int(qint64(reckon) * part / parts), to = int(qint64(reckon) * (part + 1) / parts);
        m_rows.forEachCell(column - 1, from, to, [&](int r, QByteArrayView bytes) {
            int w = 0;
            for (const char c : bytes) w += advance[static_cast<unsigned char>(c)];
            reckoned[std::size_t(r)] = {w, r};
        });
    });
    // An edited cell's fill text is no longer shown, so its reckoning is zeroed; its edit was
    // already measured above.
    for (auto it = m_edited.constBegin(); it != m_edited.constEnd(); ++it)
        if (it.key() % m_headers.size() == column && it.key() / m_headers.size() < reckon)
            reckoned[std::size_t(it.key() / m_headers.size())].width = 0;

    // Widest reckoning first; kerning and rounding move a measure only a little off its reckoning,
    // so once a reckoning is clearly below the widest measure, no text left can be wider. A text
    // met again (the same name on many cards) is measured once.
    const auto narrower = [](const Reckoned& a, const Reckoned& b) { return a.width < b.width; };
    std::make_heap(reckoned.begin(), reckoned.end(), narrower);
    std::unordered_set<std::string_view> measured;
    // Each round reads the widest remaining reckoning, then pop_heap moves it behind the shrinking
    // end. The loop ends once a measure reaches enough pixels or every row is taken.
    for (auto end = reckoned.end(); end != reckoned.begin() && widest < enough; --end) {
        const Reckoned top = reckoned.front();
        // A width of 0 means every row left is empty or edited. The 2% and 2 pixels cover kerning
        // and rounding: a 100-pixel reckoning is given up only when the widest measure exceeds
        // 104.
        if (top.width == 0 || top.width / 64.0 * 1.02 + 2 < widest) break;
        std::pop_heap(reckoned.begin(), end, narrower);
        const QByteArrayView bytes = m_rows.cell(top.row, column - 1);
        // The views point into m_rows, which outlives the set. Equal bytes decode to equal text,
        // so only the first row holding them is measured.
        if (measured.insert(std::string_view(bytes.data(), std::size_t(bytes.size()))).second)
            measure(top.row, text(top.row, column));
    }
    return row;
}

void ExportGridModel::setRows(int count, ExportRows rows)
{
    // Throws before any reset when the stored columns do not match the grid columns less "N.",
    // leaving the model unchanged.
    if (rows.columns() != columnCount() - 1) throw std::invalid_argument("wrong column count");
    beginResetModel();
    // A negative count gives no rows. m_filled takes the smaller count, so a count below
    // rows.rowCount() hides the surplus rows, and a count above it adds empty rows.
    m_rowCount = qMax(count, 0);
    m_filled = qMin(m_rowCount, rows.rowCount());
    m_rows = std::move(rows);
    m_edited.clear();
    endResetModel();
}

void ExportGridModel::sortRows(int column)
{
    if (column < 0 || column >= columnCount()) throw std::out_of_range("no such column");
    std::vector<QString> keys;
    keys.reserve(std::size_t(m_rowCount));
    // The keys come from text(), so edits and decoded texts are compared. They are built before
    // the reset, while rows still have their old positions.
    for (int r = 0; r < m_rowCount; ++r) keys.push_back(LowerCase(text(r, column)));
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps equal keys in their old order. order[to] is the old row placed at position
    // to.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });

    beginResetModel();
    ExportRows sorted(m_rows.columns());
    sorted.reserve(m_rowCount);
    QHash<qint64, QString> edited;
    for (int to = 0; to < m_rowCount; ++to) {
        const int from = order[std::size_t(to)];
        // Rows past m_filled get an empty row so that every position has one in sorted, which is
        // why m_filled becomes m_rowCount below.
        if (from < m_filled)
            sorted.addCopy(m_rows, from);
        else
            sorted.addEmpty();
        // Each edit follows its row, re-entered under the key of the row's new position.
        for (int c = 0; c < columnCount(); ++c) {
            const auto it = m_edited.constFind(key(from, c));
            if (it != m_edited.constEnd()) edited.insert(key(to, c), *it);
        }
    }
    m_rows = std::move(sorted);
    m_filled = m_rowCount;
    m_edited = std::move(edited);
    endResetModel();
}
