/*
 * These helpers change an editable combo's list or selection without disturbing what its edit
 * shows. Each one records the text and the cursor, works with the combo's signals blocked, and
 * then puts both back. The last two compare a text with the combo's items by an exact,
 * case-sensitive match.
 */
#include "common/ui/ComboText.h"
#include "common/text.h"
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
// Puts back a combo edit's text, with its cursor where it was.
void restoreEditText(QComboBox* combo, const QString& text, int cursor)
{
    // A combo that is not editable has no line edit to restore the text into.
    if (!combo->isEditable()) return;
    combo->setEditText(text);
    combo->lineEdit()->setCursorPosition(cursor);
}

int cursorOf(const QComboBox* combo) { return combo->lineEdit() ? combo->lineEdit()->cursorPosition() : 0; }
}  // namespace

void ClearComboSelection(QComboBox* combo)
{
    const QString text = combo->currentText();
    const int cursor = cursorOf(combo);
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(-1);
    restoreEditText(combo, text, cursor);
}

void AddComboItems(QComboBox* combo, const QStringList& items)
{
    const QString text = combo->currentText();
    const int cursor = cursorOf(combo);
    const int index = combo->currentIndex();
    const QSignalBlocker block(combo);
    combo->addItems(items);
    combo->setCurrentIndex(index);
    restoreEditText(combo, text, cursor);
}

bool IsListedText(const QComboBox* combo, const QString& text)
{
    return combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0;
}

void KeepOnlyListedText(QComboBox* combo)
{
    // The text is trimmed before matching, so " Kg " passes when "Kg" is an item, and the edit
    // keeps its untrimmed text.
    if (!IsListedText(combo, Trim(combo->currentText()))) combo->setEditText(QString());
}
