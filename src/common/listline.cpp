/*
 * Builds fixed-layout list lines from card records, checks whether a record would build a given
 * trimmed line without building it, matches cards against typed search texts, and sorts and
 * searches list lines. Field bytes are read in place through storedBytes (a length byte, then the
 * characters) and trimmed of bytes up to 32. They are widened from Windows-1252 only where
 * characters are written or compared. ListLineFormat resolves field names once and sums the fixed
 * widths, so build allocates each line once. CardMatcher lower-cases and encodes its texts once,
 * so each card test compares raw bytes.
 */
#include "common/listline.h"
#include "common/archive.h"
#include "common/cp1252.h"
#include "common/text.h"
#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string_view>

namespace {
int fieldOf(const RecordLayout& layout, const QString& name)
{
    const int i = layout.indexOf(name);
    // A wrong name fails at construction with std::out_of_range, which is not a ProgramError.
    if (i < 0) throw std::out_of_range("unknown field " + name.toStdString());
    return i;
}

// The stored characters of a field (a length byte above the capacity reads as the capacity).
std::string_view storedBytes(const CardRecord& r, int field)
{
    const RecordLayout& layout = r.layout();
    const char* d = r.bytes().constData() + layout.offset(field);
    // A length byte of 200 with capacity 30 gives 30 characters.
    const int len = std::min<int>(static_cast<unsigned char>(d[0]), layout.capacity(field));
    return std::string_view(d + 1, std::size_t(len));
}

// Blanks and control characters are the bytes up to 32 in the archive's code page too.
std::string_view trimmedBytes(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    return s.substr(b, e - b);
}

// Only ASCII letters fold; other Windows-1252 letters keep their case.
char fold(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

// Whether needle (already lower-cased) occurs in the lower-cased value.
bool containsFolded(std::string_view value, const std::string& needle)
{
    const std::size_t m = needle.size();
    if (m == 0 || m > value.size()) return false;
    const char first = needle[0];
    // Candidates first: a lower-case letter stands for both cases, and for them alone the
    // blank-bit test is exact.
    const bool letter = first >= 'a' && first <= 'z';
    const char* v = value.data();
    // m <= size was checked above, so size - m cannot wrap.
    for (std::size_t i = 0, last = value.size() - m; i <= last; ++i) {
        if (letter ? char(v[i] | 0x20) != first : v[i] != first) continue;
        std::size_t j = 1;
        while (j < m && fold(v[i + j]) == needle[j]) ++j;
        if (j == m) return true;
    }
    return false;
}

}  // namespace

ListLineFormat::ListLineFormat(const RecordLayout& layout, std::initializer_list<LinePiece> pieces)
    : m_layout(&layout)
{
    for (const LinePiece& p : pieces) {
        if (p.kind == LinePiece::Separator) {
            m_pieces.push_back({p.kind, -1, 0, p.text});
            // Separators add their length and Column and Joined add their width, with a negative
            // width taken as 0; Last pieces add nothing here because build adds their length per
            // record.
            m_fixedWidth += int(p.text.size());
        } else {
            const bool fixed = p.kind == LinePiece::Column || p.kind == LinePiece::Joined;
            m_pieces.push_back({p.kind, fieldOf(layout, p.text), fixed ? std::max(0, p.width) : 0, QString(),
                                p.kind == LinePiece::Joined ? fieldOf(layout, p.second) : -1});
            m_fixedWidth += m_pieces.back().width;
        }
    }
}

QString ListLineFormat::build(const CardRecord& r) const
{
    // Only the field count is compared.
    if (r.layout().size() != m_layout->size()) throw std::invalid_argument("record of another layout");
    // The last pieces are the only ones of varying length.
    int length = m_fixedWidth;
    // For example, a fixed width of 30 plus a Last value "  Rossi " gives 35 characters.
    for (const Piece& p : m_pieces)
        if (p.kind == LinePiece::Last) length += int(trimmedBytes(storedBytes(r, p.field)).size());
    QString line(length, Qt::Uninitialized);
    QChar* out = line.data();
    for (const Piece& p : m_pieces) {
        if (p.kind == LinePiece::Separator) {
            out = std::copy(p.text.cbegin(), p.text.cend(), out);
            continue;
        }
        if (p.kind == LinePiece::Joined) {
            QChar* const end = out + p.width;
            // Each part is clipped to the room left, so a long first field can use the whole
            // width. With width 10, "Bianchi" and "Maria" give "Bianchi Ma".
            auto put = [&](std::string_view v) {
                out = WidenCp1252(v.data(), std::min<qsizetype>(qsizetype(v.size()), end - out), out);
            };
            put(trimmedBytes(storedBytes(r, p.field)));
            put(" ");
            put(trimmedBytes(storedBytes(r, p.second)));
            // Whatever room is left becomes blanks, so a Joined piece is always exactly its width.
            std::fill(out, end, QChar(u' '));
            out = end;
            continue;
        }
        std::string_view value = trimmedBytes(storedBytes(r, p.field));
        // Column values are cut to the width and then padded, giving exactly width characters;
        // Last values are written whole.
        if (p.kind == LinePiece::Column && value.size() > std::size_t(p.width)) value = value.substr(0, std::size_t(p.width));
        out = WidenCp1252(value.data(), qsizetype(value.size()), out);
        if (p.kind == LinePiece::Column)
            out = std::fill_n(out, p.width - int(value.size()), QChar(u' '));
    }
    return line;
}

namespace {
// Compares the characters of a line, as they come, with a trimmed text: blanks and control
// characters before the first other character and after the text's end are skipped.
class TrimmedCompare {
public:
    explicit TrimmedCompare(QStringView want) : m_want(want) {}
    // False as soon as the line cannot equal the text.
    bool put(char16_t c)
    {
        if (!m_started) {
            // Blanks and control characters before the first other character are skipped, like the
            // trim of the compared text.
            if (c <= 32) return true;
            m_started = true;
        }
        if (m_pos < m_want.size()) return m_want[m_pos++].unicode() == c;
        // Once the whole text has matched, only blanks and control characters may follow.
        return c <= 32;
    }
    bool put(std::string_view bytes)
    {
        for (char b : bytes)
            if (!put(FromCp1252Char(static_cast<unsigned char>(b)).unicode())) return false;
        return true;
    }
    bool put(QStringView text)
    {
        for (QChar c : text)
            if (!put(c.unicode())) return false;
        return true;
    }
    bool blanks(int n)
    {
        for (int i = 0; i < n; ++i)
            if (!put(u' ')) return false;
        return true;
    }
    bool complete() const { return m_pos == m_want.size(); }

private:
    QStringView m_want;
    qsizetype m_pos = 0;
    bool m_started = false;
};
}  // namespace

bool ListLineFormat::buildsTrimmed(const CardRecord& r, QStringView trimmedLine) const
{
    if (r.layout().size() != m_layout->size()) throw std::invalid_argument("record of another layout");
    // Follows build piece by piece but compares as it goes, so no line is allocated and it stops
    // at the first mismatch.
    TrimmedCompare line(trimmedLine);
    for (const Piece& p : m_pieces) {
        if (p.kind == LinePiece::Separator) {
            if (!line.put(QStringView(p.text))) return false;
            continue;
        }
        if (p.kind == LinePiece::Joined) {
            std::string_view first = trimmedBytes(storedBytes(r, p.field));
            std::string_view second = trimmedBytes(storedBytes(r, p.second));
            int room = p.width;
            // Clips like build's put: room shrinks by each part's length, and blanks(room) stands
            // for build's padding.
            auto take = [&room](std::string_view v) {
                v = v.substr(0, std::size_t(std::max(0, std::min<int>(room, int(v.size())))));
                room -= int(v.size());
                return v;
            };
            if (!line.put(take(first)) || !line.put(take(" ")) || !line.put(take(second)) || !line.blanks(room))
                return false;
            continue;
        }
        std::string_view value = trimmedBytes(storedBytes(r, p.field));
        if (p.kind == LinePiece::Column && value.size() > std::size_t(p.width)) value = value.substr(0, std::size_t(p.width));
        if (!line.put(value)) return false;
        if (p.kind == LinePiece::Column && !line.blanks(p.width - int(value.size()))) return false;
    }
    // A built line that is shorter than the text fails here.
    return line.complete();
}

QString JoinedColumn(const QString& first, const QString& second, int width)
{
    // Width 0 or less gives the empty text. Otherwise the result is cut or padded to exactly
    // width: "Rossi", "Anna" and 8 give "Rossi An".
    if (width <= 0) return QString();
    const QString joined = Trim(first) + QLatin1Char(' ') + Trim(second);
    if (joined.size() >= width) return joined.left(width);
    return joined + QString(width - joined.size(), QLatin1Char(' '));
}

CardMatcher::CardMatcher(const RecordLayout& layout, const std::vector<std::pair<QString, QString>>& criteria)
    : m_layout(&layout)
{
    for (const auto& [field, typed] : criteria) {
        const int index = fieldOf(layout, field);
        // m_filled counts criteria with something besides blanks; matches needs that many hits.
        // The needle itself is the text as typed, lowered but not trimmed.
        if (!Trim(typed).isEmpty()) ++m_filled;
        if (typed.isEmpty()) continue;  // an empty text never occurs
        const QString key = LowerCase(typed);
        const QByteArray bytes = ToCp1252(key);
        // A text with a character the code page cannot hold occurs in no stored value.
        if (FromCp1252(bytes) != key) continue;
        m_needles.push_back({index, std::string(bytes.constData(), std::size_t(bytes.size()))});
    }
}

int CardMatcher::hits(const CardRecord& r) const
{
    if (r.layout().size() != m_layout->size()) throw std::invalid_argument("record of another layout");
    int count = 0;
    for (const Needle& n : m_needles)
        if (containsFolded(storedBytes(r, n.field), n.bytes)) ++count;
    return count;
}

bool CardMatcher::matches(const CardRecord& r) const
{
    // With no filled criterion, every card matches, and the layout is not checked.
    if (m_filled == 0) return true;
    if (r.layout().size() != m_layout->size()) throw std::invalid_argument("record of another layout");
    // Stops as soon as the criteria left cannot reach N.
    int count = 0;
    int left = int(m_needles.size());
    for (const Needle& n : m_needles) {
        // With 3 needles and 2 required, two misses leave count 0 and left 1, and 0 + 1 < 2
        // returns false.
        if (count + left < m_filled) return false;
        --left;
        if (containsFolded(storedBytes(r, n.field), n.bytes) && ++count >= m_filled) return true;
    }
    return count >= m_filled;
}

QString ListSortKey(const QString& line) { return LowerCase(line); }

void SortListLines(QStringList& lines)
{
    // Each key is computed once, and stable_sort keeps lines with equal keys in their first order.
    std::vector<QString> keys;
    keys.reserve(std::size_t(lines.size()));
    for (const QString& l : lines) keys.push_back(ListSortKey(l));
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return keys[std::size_t(a)] < keys[std::size_t(b)];
    });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (int i : order) sorted.append(std::move(lines[i]));
    lines = std::move(sorted);
}

int FindNext(const QStringList& items, int selected, const QString& typed, QString& lastKey)
{
    const QString key = LowerCase(typed);
    const bool sameKey = key == lastKey;
    // lastKey is updated even for an empty key, so the next non-empty key counts as new.
    lastKey = key;
    const int n = int(items.size());
    if (key.isEmpty() || n == 0) return -1;
    // A selection out of range counts as item 0.
    if (selected < 0 || selected >= n) selected = 0;
    // A new key runs from item 0 to the last; the same key from the item after the selection
    // round to the selection itself.
    const int first = sameKey ? selected + 1 : 0;
    for (int k = 0; k < n; ++k) {
        // With 5 items, selection 3 and the same key, the order is 4, 0, 1, 2, 3; with a new key
        // it is 0 to 4.
        const int i = (first + k) % n;
        if (LowerCase(items[i]).contains(key)) return i;
    }
    return -1;
}

void ListedLines(const CardArchive& archive, const std::function<bool(const CardRecord&)>& listed,
                 const std::function<QString(const CardRecord&)>& line, QStringList& lines)
{
    // Each part gathers its own list, and the second function appends whole parts, so lines is
    // written only there.
    ScanInParts(
        archive, QStringList(),
        [&](QStringList& part, int, const CardRecord& r) {
            if (listed(r)) part.append(line(r));
        },
        [&](const QStringList& part) { lines.append(part); });
}
