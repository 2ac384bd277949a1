#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// A help text: its title and its paragraphs.
struct HelpText {
    QString title;
    QStringList paragraphs;
};

// The parts of the user guide, in the order the guide follows.
enum class GuideChapter { Overview, Suppliers, Warehouse, Inventory, Fleet, Customers, Deadlines };

// Adds a window's help text to the program's help texts, from which the PDF user guide is
// written. Call it once per text at namespace scope in the window's own file and show the help
// from the returned text:
//     const HelpText& kHelp = RegisterHelp(GuideChapter::Suppliers, 0, QStringLiteral("..."), {...});
// place orders the texts of one chapter (the card window 0, its dialogs and exports after it).
const HelpText& RegisterHelp(GuideChapter chapter, int place, const QString& title, const QStringList& paragraphs);

// Every registered text in guide order (chapter, place, title); a text registered by several
// windows with the same title and paragraphs comes once.
std::vector<HelpText> RegisteredHelp();
// Whether a text with this title and these paragraphs is registered.
bool IsRegisteredHelp(const QString& title, const QStringList& paragraphs);
