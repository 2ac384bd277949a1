/*
 * Checks that supplier card fields and the dialogs opened from them show a long value from its
 * start. A card is loaded with every field filled past any field's width, and each visible text
 * field is then left by Return, Tab or a click. Code fields must fit whole in the bold 12-point
 * card font. Each code dialog must open with its cursor at 0, except the attachment path, which
 * opens at its end.
 */
#include "SupplierWindowFixture.h"
#include "common/record.h"
#include "common/ui/CardWindow.h"
#include "common/ui/Modal.h"
#include "suppliers/Fornitori.h"
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIva.h"
#include "common/ui/FieldText.h"
#include "common/ui/LineEdit.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// True when the edit shows its whole text: moving the cursor from the start to the end does not
// scroll the text. The edit works out its scrolling when it paints.
bool ShowsWhole(QLineEdit* e)
{
    e->setCursorPosition(0);
    e->repaint();
    // The cursor rectangle is in the edit's own coordinates, so its x moves with the scrolling.
    const int start = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    e->setCursorPosition(int(e->text().size()));
    e->repaint();
    const int end = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    // If the text scrolled, the distance between the start and end cursors is shorter than the
    // text's advance. The -1 allows one pixel of rounding.
    const bool whole = end - start >= e->fontMetrics().horizontalAdvance(e->text()) - 1;
    e->setCursorPosition(0);
    return whole;
}

class FieldStart : public SupplierWindowFixture {
protected:
    // Every text field of the supplier card with a value wider than any field.
    CardRecord LongCard() const
    {
        CardRecord r(FornitoreLayout());
        const RecordLayout& l = FornitoreLayout();
        for (int i = 0; i < l.fieldCount(); ++i) {
            const QString name = QLatin1String(l.fieldName(i));
            // This field is left at its layout default; every other field gets its name and a
            // blank 40 times, so "Ditta" gives 240 characters.
            if (name == "DaRicontattare") continue;
            r.setValue(i, (name + " ").repeated(40));
        }
        return r;
    }
    std::vector<QLineEdit*> edits() const
    {
        std::vector<QLineEdit*> out;
        const RecordLayout& l = FornitoreLayout();
        for (int i = 0; i < l.fieldCount(); ++i) {
            QWidget* c = nullptr;
            try {
                // control() throws for a layout field the card has no control for, and that field
                // is skipped.
                c = w->card()->control(l.fieldName(i));
            } catch (const std::logic_error&) {
                continue;
            }
            // Only controls that give a visible line edit are kept.
            if (QLineEdit* e = LineEditOf(c); e && e->isVisible()) out.push_back(e);
        }
        return out;
    }
};
}  // namespace

TEST_F(FieldStart, LoadedAndLeftFieldsShowTheStartOfTheirText)
{
    w->loadCard(LongCard(), 1);
    const std::vector<QLineEdit*> fields = edits();
    // With at least 20 fields, the loops below cannot pass on an almost empty list.
    ASSERT_GE(fields.size(), 20u);
    for (QLineEdit* e : fields) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_EQ(e->cursorPosition(), 0);
    }
    // Typing at the end of a field and leaving it by Return, Tab or a click elsewhere.
    for (QLineEdit* e : fields) {
        SCOPED_TRACE(e->objectName().toStdString());
        // For an edit inside a combo box, the focus and the Return key go to the combo, its
        // parent.
        QWidget* focusTarget = e->parentWidget() && qobject_cast<QComboBox*>(e->parentWidget()) ? e->parentWidget() : e;
        focusTarget->setFocus(Qt::TabFocusReason);
        // end(false) moves the cursor to the end without selecting.
        e->end(false);
        QTest::keyClick(focusTarget, Qt::Key_Return);
        EXPECT_EQ(e->cursorPosition(), 0);
    }
    QLineEdit* ditta = w->txtDitta;
    // Mouse focus reasons stand for leaving the field by clicking another one.
    ditta->setFocus(Qt::MouseFocusReason);
    ditta->end(false);
    w->txtNote->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(ditta->cursorPosition(), 0);
}

TEST_F(FieldStart, CodesShowWholeInTheCardFont)
{
    const std::pair<QLineEdit*, const char*> cases[] = {
        {w->txtCodFisc, "RSSMRA85T10A562S"},
        {w->txtCodFisc, "MMMMMM85M10M562M"},
        {w->txtPartitaIva, "01234567890"},
        {w->txtCarta, "4111111111111111111"},
        {w->txtIban, "IT60X0542811101000000123456"},
        {w->txtIban, "IT60M0542811101000000123456"},
    };
    for (const auto& [edit, value] : cases) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(edit->font().bold());
        EXPECT_EQ(edit->font().pointSize(), 12);
        edit->setText(value);
        EXPECT_TRUE(ShowsWhole(edit));
    }
}

TEST_F(FieldStart, DialogsOpenShowingTheStartOfTheValue)
{
    struct Case {
        QLineEdit* cardField;
        QPushButton* button;
        const char* value;
        const char* dialogField;
    };
    const Case cases[] = {
        {w->txtCodFisc, w->btnCodFisc, "RSSMRA85T10A562S", "txtCodFisc"},
        {w->txtCarta, w->btnCarta, "411111111111111111111111111111", "txtNumero"},
        {w->txtIban, w->btnIban, "IT60X0542811101000000123456", "txtIban"},
        {w->txtPartitaIva, w->btnPartitaIva, "01234567890", "txtPartitaIva"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogField);
        c.cardField->setText(c.value);
        // Starts at -1, so a dialog without the named field fails the check below.
        int cursor = -1;
        // The handler runs when the button's modal dialog opens. It records the dialog field's
        // cursor and rejects the dialog, so click() returns.
        setModalHandler([&](QDialog* d) {
            if (auto* f = d->findChild<QLineEdit*>(c.dialogField)) {
                EXPECT_EQ(f->text(), QString(c.value));
                cursor = f->cursorPosition();
            }
            d->reject();
        });
        c.button->click();
        EXPECT_EQ(cursor, 0);
    }

    // The attachment dialog: a long path and description from the card. The path shows its end,
    // the file name; the description its start.
    const QString path = "/home/officina/Documenti/Fornitori/Contratti di fornitura/2024/contratto.pdf";
    w->lblFile01->setText(path);
    w->lblDesc01->setText(QString("Contratto di fornitura ricambi carrozzeria ").repeated(3));
    std::vector<int> cursors;
    setModalHandler([&](QDialog* d) {
        for (const char* name : {"txtFile01", "txtDesc01"})
            if (auto* f = d->findChild<QLineEdit*>(name)) cursors.push_back(f->cursorPosition());
        d->reject();
    });
    w->cmdFileClick();
    // The path's cursor is at its length, the end; the description's is at 0.
    EXPECT_EQ(cursors, (std::vector<int>{int(path.size()), 0}));
}
