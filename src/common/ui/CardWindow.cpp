/*
 * Drives a card window's archive side from its binding table. The constructor checks each binding
 * against the record layout and caches its field index, and every later operation walks the
 * bindings in that same order. Controls are read and written through read and write, which choose
 * the named property, the check-box flag or the plain field text. Navigation, Save and Duplicate
 * open the archive anew inside guarded, so an ArchiveError becomes the access message. The 1-based
 * position shown in the position label is how Next, Previous and Save know which card they are on.
 */
#include "common/ui/CardWindow.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/ui/ComboText.h"
#include "common/ui/EntryGuard.h"
#include "common/ui/FieldText.h"
#include "common/ui/FocusSelection.h"
#include "common/ui/TextStart.h"
#include "common/ui/WholeTextTip.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

const QString CardWindow::kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString CardWindow::kChangesSaved =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString CardWindow::kDuplicateNeedsSavedCard = QStringLiteral(
    "Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo che questa \u00E8 stata "
    "inserita in archivio.");
const QString CardWindow::kDuplicateReady = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");

CardWindow::CardWindow(QObject* owner, CardWindowSetup setup) : QObject(owner), m_setup(std::move(setup))
{
    // This check comes first because layout() dereferences the optional archive.
    if (!m_setup.archive) throw std::logic_error("card window without an archive");
    for (const CardBinding& b : m_setup.bindings) {
        // m_fieldIndex stores the record slot at the same position as its binding, so loadCard and
        // fillRecord pair them by k.
        const int i = layout().indexOf(QLatin1String(b.field));
        if (i < 0) throw std::logic_error(std::string("no field ") + b.field);
        if (b.property && b.control->metaObject()->indexOfProperty(b.property) < 0)
            throw std::logic_error(std::string("no property ") + b.property + " for " + b.field);
        m_fieldIndex.push_back(i);
        // Edits refuse input longer than the field's capacity, or that it cannot hold.
        if (auto* e = qobject_cast<QLineEdit*>(b.control))
            e->setMaxLength(layout().capacity(i));
        else if (auto* c = qobject_cast<QComboBox*>(b.control); c && c->lineEdit())
            c->lineEdit()->setMaxLength(layout().capacity(i));
        // This installs the code-page validator on the control's line edit, when it has one.
        RefuseUnstorableText(b.control);
        // A field the user leaves or tabs into shows the beginning of its text, as a loaded one
        // does; one too narrow for its text shows it whole in its tooltip.
        if (!b.property) {
            KeepTextStartInSight(b.control);
            ShowWholeTextInTip(b.control);
        }
    }
}

QString CardWindow::read(const CardBinding& b)
{
    // A property binding takes precedence over the control's type, so a check box bound by
    // property is read as plain text.
    if (b.property) return b.control->property(b.property).toString();
    if (auto* chk = qobject_cast<const QCheckBox*>(b.control)) return chk->isChecked() ? kFlagYes : kFlagNo;
    return FieldText(b.control);
}

void CardWindow::write(const CardBinding& b, const QString& v)
{
    if (b.property) {
        b.control->setProperty(b.property, v);
    } else if (auto* chk = qobject_cast<QCheckBox*>(b.control)) {
        // Any other value leaves the box as it was.
        if (v == kFlagYes) chk->setChecked(true);
        else if (v == kFlagNo) chk->setChecked(false);
    } else {
        SetFieldText(b.control, v);
    }
}

const CardBinding& CardWindow::binding(const char* field) const
{
    for (const CardBinding& b : m_setup.bindings)
        if (qstrcmp(b.field, field) == 0) return b;
    throw std::logic_error(std::string("card window binds no field ") + field);
}

QWidget* CardWindow::control(const char* field) const { return binding(field).control; }

void CardWindow::writeField(const char* field, const QString& text)
{
    const CardBinding& b = binding(field);
    // Unlike write, any text other than kFlagYes unchecks the box, so both "No" and an empty text
    // clear it.
    if (auto* chk = qobject_cast<QCheckBox*>(b.control); chk && !b.property)
        chk->setChecked(text == kFlagYes);
    else
        write(b, text);
}

QString CardWindow::fieldText(const char* field) const { return read(binding(field)); }

QString CardWindow::position() const { return m_setup.position->text(); }
void CardWindow::setPosition(const QString& p) { m_setup.position->setText(p); }

void CardWindow::accessError() const { Msg::show(m_setup.accessErrorKind, kAccessError); }

// Only ArchiveError is caught; a logic_error from binding passes through.
void CardWindow::guarded(const std::function<void()>& op)
{
    try {
        op();
    } catch (const ArchiveError&) {
        accessError();
    }
}

void CardWindow::loadCard(const CardRecord& r, int number)
{
    for (std::size_t k = 0; k < m_setup.bindings.size(); ++k)
        write(m_setup.bindings[k], Trim(r.value(m_fieldIndex[k])));
    setPosition(QString::number(number));
    // afterLoad runs after the position is set, so it already sees the new number.
    if (m_setup.afterLoad) m_setup.afterLoad();
}

CardRecord CardWindow::fillRecord() const
{
    CardRecord r(layout());
    for (std::size_t k = 0; k < m_setup.bindings.size(); ++k) {
        const CardBinding& b = m_setup.bindings[k];
        QString value = read(b);
        // A number field left without a digit (a lone sign or comma) holds no number.
        if (!b.property && IsNumberField(b.control) && IsBlankNumber(value)) value.clear();
        r.setValue(m_fieldIndex[k], value);
    }
    return r;
}

void CardWindow::newCard(bool clearComboSelection)
{
    for (const CardBinding& b : m_setup.bindings) {
        if (b.keepOnNew) continue;
        if (b.property) {
            b.control->setProperty(b.property, QString());
        } else if (auto* chk = qobject_cast<QCheckBox*>(b.control)) {
            chk->setChecked(false);
        } else if (auto* combo = qobject_cast<QComboBox*>(b.control)) {
            // When false is passed, the current item stays selected and only the edit text is
            // emptied.
            if (clearComboSelection) ClearComboSelection(combo);
            combo->setEditText(QString());
        } else {
            SetFieldText(b.control, QString());
        }
    }
    // The defaults run after the emptying, so it does not wipe them, and before the focus moves.
    if (m_setup.newCardDefaults) m_setup.newCardDefaults();
    setPosition(QString());
    if (m_setup.firstField) FocusField(m_setup.firstField);
}

void CardWindow::first()
{
    // For an archive of 7 cards, First loads card 1 and Last loads card 7, and that number becomes
    // the shown position.
    showEnd([](int) { return 1; });
}

void CardWindow::last()
{
    showEnd([](int count) { return count; });
}

void CardWindow::showEnd(int (*pick)(int count))
{
    guarded([&] {
        auto file = archive().open();
        const int n = file.count();
        if (n == 0) {
            file.close();
            Msg::information(kEmptyArchive);
            return;
        }
        const int k = pick(n);
        const CardRecord r = file.read(k);
        loadCard(r, k);
    });
}

void CardWindow::next()
{
    guarded([&] {
        auto file = archive().open();
        // With an empty position on a 5-card archive, p is 0, so Next loads card 1.
        const int p = Trim(position()).toInt();  // empty counts as 0
        const int n = file.count();
        if (n == 0) {
            setPosition(QString());
            file.close();
            Msg::information(kEmptyArchive);
            return;
        }
        // At position 5 of 5, nothing is read and the shown card stays as it is.
        if (p >= n) return;  // the last card: no wrap, no message
        const CardRecord r = file.read(p + 1);
        loadCard(r, p + 1);
    });
}

void CardWindow::previous()
{
    guarded([&] {
        auto file = archive().open();
        const QString pos = Trim(position());
        // Because this test comes before the count, Previous at card 1 stays silent even if the
        // archive has since become empty.
        if (pos == QLatin1String("1")) return;  // before the empty-archive test
        if (file.count() == 0) {
            file.close();
            Msg::information(kEmptyArchive);
            return;
        }
        // With no position, Previous loads card 1; from position 4 it loads card 3.
        const int k = pos.isEmpty() ? 1 : pos.toInt() - 1;
        const CardRecord r = file.read(k);
        loadCard(r, k);
    });
}

void CardWindow::save()
{
    for (const RequiredField& f : m_setup.required) {
        if (Trim(FieldText(f.control)).isEmpty()) {
            Msg::warning(f.warning);
            FocusField(f.control);
            return;
        }
    }
    guarded([&] {
        // beforeSave runs inside guarded, so an ArchiveError it raises also shows the access
        // message.
        if (m_setup.beforeSave && !m_setup.beforeSave()) return;
        auto file = archive().open();
        const QString pos = Trim(position());
        if (!pos.isEmpty()) {
            bool ok = false;
            const int p = pos.toInt(&ok);
            // A position that is not a number becomes an ArchiveError, and so it ends as the
            // access message.
            if (!ok) throw ArchiveError("bad card position");
            // A shown position rewrites that card in place; an empty position appends a new card
            // and takes the number append returns.
            file.write(p, fillRecord());
            file.sync();  // on the disk before the message says so
            file.close();
            Msg::information(kChangesSaved);
        } else {
            const int p = file.append(fillRecord());
            // The card is in the archive now: a save again after a failing sync rewrites it
            // rather than adding a second copy.
            setPosition(QString::number(p));
            file.sync();
            file.close();
            Msg::information(m_setup.insertedMessage);
        }
    });
}

void CardWindow::duplicate()
{
    if (Trim(position()).isEmpty()) {
        Msg::warning(kDuplicateNeedsSavedCard);
        return;
    }
    // These fields are cleared and the position emptied before the archive is tried, so they stay
    // cleared even if it is unreachable; the next Save then appends a new card.
    for (QWidget* c : m_setup.duplicateClears) SetFieldText(c, QString());
    setPosition(QString());
    guarded([&] {
        archive().touch();  // only proves that the archive can be reached
        if (m_setup.onDuplicate) m_setup.onDuplicate();
        if (m_setup.firstField) FocusField(m_setup.firstField);
        Msg::information(kDuplicateReady);
    });
}
