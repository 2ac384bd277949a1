/*
 * Reads and rewrites one value of INI text by byte offsets, so every other byte stays as it was.
 * splitLines indexes each line with the bounds of its content and ending. locate walks those
 * lines, tracking the current section, notes the last non-blank line of the first matching
 * section, and stops at the first matching key. IniReadValue slices the text at those offsets, and
 * IniWriteValue splices into it. The file functions read the whole file first; writing hands the
 * new text to WriteWholeFile.
 */
#include "common/ini.h"
#include "common/wholefile.h"
#include <QFile>
#include <QFileInfo>
#include <vector>

namespace {
struct Line {
    int start;       // first byte
    int contentEnd;  // first byte of the line ending (or the end of the text)
    int end;         // first byte of the next line
};

std::vector<Line> splitLines(const QByteArray& text)
{
    std::vector<Line> lines;
    int start = 0;
    const int n = int(text.size());
    while (start < n) {
        int nl = int(text.indexOf('\n', start));
        if (nl < 0) {
            lines.push_back({start, n, n});
            break;
        }
        // The CR of a CR LF ending stays outside the content: "a=1\r\nb" gives lines {0,3,5} and
        // {5,6,6}.
        const int contentEnd = (nl > start && text[nl - 1] == '\r') ? nl - 1 : nl;
        lines.push_back({start, contentEnd, nl + 1});
        start = nl + 1;
    }
    return lines;
}

// The byte is taken unsigned, so bytes up to 32 are blanks, while bytes above 127 are not.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

QByteArray trimmed(const QByteArray& s)
{
    int b = 0, e = int(s.size());
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.mid(b, e - b);
}

bool sameName(const QByteArray& a, const QByteArray& b)
{
    return trimmed(a).compare(trimmed(b), Qt::CaseInsensitive) == 0;
}

QByteArray content(const QByteArray& text, const Line& l)
{
    QByteArray c = text.mid(l.start, l.contentEnd - l.start);
    // Only the start of the text can hold the mark. Removing it from the front keeps locate's
    // offsets right, because they are counted back from contentEnd.
    if (l.start == 0 && c.startsWith("\xEF\xBB\xBF")) c.remove(0, 3);  // byte-order mark
    return c;
}

// The section name when the line is a section header.
bool sectionHeader(const QByteArray& line, QByteArray* name)
{
    const QByteArray t = trimmed(line);
    if (!t.startsWith('[')) return false;
    const int close = int(t.indexOf(']'));
    // A '[' with no ']' is not a header; the line is then handled as an ordinary line.
    if (close < 0) return false;
    *name = t.mid(1, close - 1);
    return true;
}

bool isComment(const QByteArray& line)
{
    const QByteArray t = trimmed(line);
    return t.startsWith(';') || t.startsWith('#');
}

struct Found {
    int keyLine = -1;           // index of the key's line
    int valueStart = -1;        // offset of the value in the text
    int sectionLastLine = -1;   // last non-blank line of the first matching section
};

Found locate(const QByteArray& text, const std::vector<Line>& lines, const QByteArray& section,
             const QByteArray& key)
{
    Found f;
    bool inSection = false;
    bool firstSectionDone = false;
    for (int i = 0; i < int(lines.size()); ++i) {
        const QByteArray c = content(text, lines[i]);
        QByteArray name;
        if (sectionHeader(c, &name)) {
            // After the first matching section closes, a later section of that name is still
            // searched for the key but no longer moves sectionLastLine, so a missing key goes into
            // the first one.
            if (inSection) firstSectionDone = true;
            inSection = sameName(name, section);
            if (inSection && !firstSectionDone) f.sectionLastLine = i;
            continue;
        }
        if (!inSection) continue;
        // Blank lines do not move sectionLastLine, so a new key lands after the last written line,
        // before trailing blank lines.
        if (!firstSectionDone && !trimmed(c).isEmpty()) f.sectionLastLine = i;
        if (isComment(c)) continue;
        const int eq = int(c.indexOf('='));
        // A line without '=' is skipped; the text before '=' is compared trimmed and
        // case-insensitively.
        if (eq < 0 || !sameName(c.left(eq), key)) continue;
        int v = eq + 1;
        while (v < c.size() && (c[v] == ' ' || c[v] == '\t')) ++v;
        f.keyLine = i;
        // This maps the content index back to a text offset. For a line at 10 with content "k =
        // v": contentEnd is 15, eq is 1, v is 4, and valueStart is 15 - 5 + 4 = 14.
        f.valueStart = lines[i].contentEnd - int(c.size()) + v;
        return f;
    }
    return f;
}

QByteArray lineEnding(const QByteArray& text)
{
    // Only the first line ending decides. "\n" is used only when that newline has no CR before it,
    // and a text with no newline gets CR LF.
    const int nl = int(text.indexOf('\n'));
    if (nl < 0) return QByteArrayLiteral("\r\n");
    return (nl > 0 && text[nl - 1] == '\r') ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}
}

QByteArray IniReadValue(const QByteArray& text, const QByteArray& section, const QByteArray& key)
{
    const std::vector<Line> lines = splitLines(text);
    const Found f = locate(text, lines, section, key);
    if (f.keyLine < 0) return QByteArray();
    return trimmed(text.mid(f.valueStart, lines[f.keyLine].contentEnd - f.valueStart));
}

QByteArray IniWriteValue(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                         const QByteArray& value)
{
    const std::vector<Line> lines = splitLines(text);
    const Found f = locate(text, lines, section, key);
    const QByteArray eol = lineEnding(text);
    if (f.keyLine >= 0) {
        const int end = lines[f.keyLine].contentEnd;
        // The key, the '=' and the blanks after it stay, as does everything from the line ending
        // on; only the old value, trailing blanks included, is replaced.
        return text.left(f.valueStart) + value + text.mid(end);
    }
    const QByteArray keyLine = key + '=' + value + eol;
    if (f.sectionLastLine >= 0) {
        const Line& after = lines[f.sectionLastLine];
        QByteArray insert = keyLine;
        // When the section's last line is also the text's last and has no ending, one is added
        // first so the key starts its own line.
        if (after.end == after.contentEnd) insert.prepend(eol);  // last line without an ending
        return text.left(after.end) + insert + text.mid(after.end);
    }
    QByteArray result = text;
    // A new section is appended at the end, after an ending if the text lacks one.
    if (!result.isEmpty() && !result.endsWith('\n')) result += eol;
    result += '[' + section + ']' + eol + keyLine;
    return result;
}

QByteArray IniReadFileValue(const QString& path, const QByteArray& section, const QByteArray& key)
{
    // A missing file reads as empty, but an existing file that cannot be opened or read throws.
    if (!QFileInfo::exists(path)) return QByteArray();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw IniFileError("cannot read " + path.toStdString());
    const QByteArray text = f.readAll();
    if (f.error() != QFileDevice::NoError) throw IniFileError("cannot read " + path.toStdString());
    return IniReadValue(text, section, key);
}

void IniWriteFileValue(const QString& path, const QByteArray& section, const QByteArray& key,
                       const QByteArray& value)
{
    QByteArray text;
    // A missing file starts as empty text, so the write creates it holding just the section and
    // the key.
    if (QFileInfo::exists(path)) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) throw IniFileError("cannot read " + path.toStdString());
        text = in.readAll();
        if (in.error() != QFileDevice::NoError) throw IniFileError("cannot read " + path.toStdString());
    }
    if (!WriteWholeFile(path, IniWriteValue(text, section, key, value)))
        throw IniFileError("cannot write " + path.toStdString());
}
