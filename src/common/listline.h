#pragma once
#include "common/record.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// One piece of a list line: a field shown in a column of fixed width, two fields joined in one
// column, a literal separator, or the last field, shown whole.
struct LinePiece {
    enum Kind { Column, Joined, Separator, Last };
    Kind kind;
    QString text;    // field name (Column, Joined, Last) or the separator itself
    int width;       // Column and Joined only
    QString second;  // Joined only: the second field's name
};
inline LinePiece LineColumn(const char* field, int width) { return {LinePiece::Column, QLatin1String(field), width, {}}; }
// The first field trimmed, one blank, the second field trimmed, in one column of the width; the
// joined text is not trimmed again (an empty first field leaves a leading blank).
inline LinePiece LineJoined(const char* first, const char* second, int width)
{
    return {LinePiece::Joined, QLatin1String(first), width, QLatin1String(second)};
}
inline LinePiece LineSeparator(const QString& text) { return {LinePiece::Separator, text, 0, {}}; }
inline LinePiece LineLast(const char* field) { return {LinePiece::Last, QLatin1String(field), 0, {}}; }

// The joined column of texts on screen: Trim(first) + " " + Trim(second), padded with blanks and
// cut to width, not trimmed again.
QString JoinedColumn(const QString& first, const QString& second, int width);

// The list line of a window: each column holds its field trimmed, padded with blanks and cut to
// the column width; separators stand as they are; the last field is trimmed and neither padded
// nor cut.
class ListLineFormat {
public:
    // Throws std::out_of_range for a field the layout does not have.
    ListLineFormat(const RecordLayout& layout, std::initializer_list<LinePiece> pieces);
    QString build(const CardRecord& r) const;
    // Whether Trim(build(r)) == trimmedLine, found without building the line.
    bool buildsTrimmed(const CardRecord& r, QStringView trimmedLine) const;

private:
    struct Piece {
        LinePiece::Kind kind;
        int field;
        int width;
        QString text;
        int second = -1;
    };
    const RecordLayout* m_layout;
    std::vector<Piece> m_pieces;
    int m_fixedWidth = 0;
};

// The search of a search window: each criterion names a field and holds its text as typed.
// N is the number of criteria whose trimmed text is not empty; a card is listed when at least N
// criteria occur in their fields. A criterion occurs when its text, lower-cased and taken as
// typed (blanks included), is a substring of the lower-cased stored value; an empty text never
// occurs. Lower-casing folds only the letters A to Z.
class CardMatcher {
public:
    // Throws std::out_of_range for a field the layout does not have.
    CardMatcher(const RecordLayout& layout, const std::vector<std::pair<QString, QString>>& criteria);

    int filled() const { return m_filled; }
    int hits(const CardRecord& r) const;
    bool matches(const CardRecord& r) const;

private:
    struct Needle {
        int field;
        std::string bytes;  // lower-cased, in the archive's code page
    };
    const RecordLayout* m_layout;
    std::vector<Needle> m_needles;  // only texts that can occur at all
    int m_filled = 0;
};

class CardArchive;

// The lines of every card of the archive that listed accepts, in file order, the archive read by
// several threads at once: listed and line are called from any of them, so they may only read
// what they share. Throws ArchiveError, or what listed or line throws; lines holds what was found
// before the failure.
void ListedLines(const CardArchive& archive, const std::function<bool(const CardRecord&)>& listed,
                 const std::function<QString(const CardRecord&)>& line, QStringList& lines);

// The sort key of a list line: the line with A-Z folded to a-z.
QString ListSortKey(const QString& line);
// Sorts lines ascending without regard to the case of A-Z; equal lines keep their order.
void SortListLines(QStringList& lines);

// Find-next in a list. items: the lines in list order (not empty); selected: the selected item
// (0 when none was); typed: the find text as typed; lastKey: the window's remembered key, set to
// the new key. A new key tests item 0 first and goes down to the last item; the same key again
// starts after the selected item, wraps to item 0 and tests the selected item last. An empty key
// never matches. Returns the item to select, or -1 when no item contains the key.
int FindNext(const QStringList& items, int selected, const QString& typed, QString& lastKey);
