/*
 * Keeps a program-wide list of help texts that windows register during static initialisation, and
 * returns them in guide order. RegisterHelp appends to a deque, so references returned earlier
 * stay valid. RegisteredHelp sorts pointers to the entries by chapter, then place, then title, and
 * keeps only the first of any texts with the same title and paragraphs.
 */
#include "common/HelpTexts.h"
#include <algorithm>
#include <deque>

namespace {
struct Entry {
    GuideChapter chapter;
    int place;
    HelpText text;
};

// Filled during static initialisation, before main; a deque keeps the returned references valid.
std::deque<Entry>& registry()
{
    // A function-local static is built on first use, whatever order the files' static initialisers
    // run in.
    static std::deque<Entry> entries;
    return entries;
}
}  // namespace

const HelpText& RegisterHelp(GuideChapter chapter, int place, const QString& title, const QStringList& paragraphs)
{
    registry().push_back({chapter, place, {title, paragraphs}});
    return registry().back().text;
}

bool IsRegisteredHelp(const QString& title, const QStringList& paragraphs)
{
    return std::any_of(registry().begin(), registry().end(), [&](const Entry& e) {
        return e.text.title == title && e.text.paragraphs == paragraphs;
    });
}

std::vector<HelpText> RegisteredHelp()
{
    std::vector<const Entry*> sorted;
    for (const Entry& e : registry()) sorted.push_back(&e);
    // A stable sort keeps registration order among entries with equal chapter, place and title.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) {
        if (a->chapter != b->chapter) return a->chapter < b->chapter;
        if (a->place != b->place) return a->place < b->place;
        return a->text.title < b->text.title;
    });
    std::vector<HelpText> out;
    for (const Entry* e : sorted) {
        // Each entry is compared with every text already kept, so the work grows with the square
        // of the count.
        const bool seen = std::any_of(out.begin(), out.end(), [e](const HelpText& t) {
            return t.title == e->text.title && t.paragraphs == e->text.paragraphs;
        });
        if (!seen) out.push_back(e->text);
    }
    return out;
}
