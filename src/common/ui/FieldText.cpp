/*
 * Reads and writes the text of an edit, combo or label by its type; after a put, a focused number
 * field selects the text, and any other shows its start.
 */
#include "common/ui/FieldText.h"
#include "common/ui/FocusSelection.h"
#include "common/ui/LineEdit.h"
#include "common/ui/TextStart.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

QString FieldText(const QWidget* control)
{
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    // Any other widget type gives an empty string.
    return QString();
}

void RewriteText(QLineEdit* edit, const QString& text)
{
    // Comparing first keeps the selection and cursor when the text is already there.
    if (edit->text() != text) edit->setText(text);
}

void SetFieldText(QWidget* control, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(control))
        c->setEditText(text);
    else if (auto* l = qobject_cast<QLabel*>(control))
        l->setText(text);
    QLineEdit* e = LineEditOf(control);
    // SelectPutText acts only for a number field holding its window's focus; otherwise the start
    // of the text is shown.
    if (e && !SelectPutText(e)) ShowTextStart(control);
}
