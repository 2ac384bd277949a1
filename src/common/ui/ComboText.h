#pragma once
#include <QString>
#include <QStringList>

class QComboBox;

// A combo edit without a selected item that keeps its text and what of it is in sight (Qt empties
// an editable combo's text on setCurrentIndex(-1), and addItems() selects the first item).
void ClearComboSelection(QComboBox* combo);
// Adds the items, keeping the combo's text, what of it is in sight and its selection as they were.
void AddComboItems(QComboBox* combo, const QStringList& items);
// Whether text is exactly one of the combo's items.
bool IsListedText(const QComboBox* combo, const QString& text);
// The pick rule: a text that is not exactly one of the items (after trimming) is emptied.
void KeepOnlyListedText(QComboBox* combo);
