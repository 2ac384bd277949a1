// Number fields hold a number after whatever a clerk does to them: the keypad, a second comma,
// a paste at the cursor, a drop, an input method, undo and redo; and a card loaded while one
// has the focus comes selected, so that what is typed next replaces it. Each case ends with the
// card saved and the value read back from its archive.
#include "ModalWindow.h"
#include "TestSupport.h"
#include "UserInput.h"
#include "common/ui/FieldText.h"
#include "common/ui/LineEdit.h"
#include "common/archive.h"
#include "common/ui/LineList.h"
#include "common/ui/PictureCommand.h"
#include "customers/Clienti.h"
#include "deadlines/Scadenzario.h"
#include "fleet/Flotta.h"
#include "shell/Password.h"
#include "shell/Start.h"
#include "suppliers/Fornitori.h"
#include "warehouse/Magazzino.h"
#include "warehouse/TrovaMagazzino.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

namespace {
enum class Act { Type, Keypad, Home, End, Left, Backspace, Paste, Drop, Commit, Undo, Redo };

struct Step {
    Act act;
    const char* text = "";
};

enum class Card { Article, Customer, Supplier, Deadline, Fleet };

struct NumberCase {
    Card card;
    const char* field;
    const char* start;
    std::vector<Step> steps;
    const char* expected;  // the field's text afterwards
    const char* stored;    // the value saved in the archive
};

class NumberEntry : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        createWindows();
        frmPassword->hide();
    }

    QWidget* window(Card c) const
    {
        switch (c) {
        case Card::Article: return frmMagazzino;
        case Card::Customer: return frmClienti;
        case Card::Supplier: return frmFornitori;
        case Card::Deadline: return frmScadenzario;
        case Card::Fleet: return frmFlotta;
        }
        return nullptr;
    }

    // A new card with what its save needs, shown and active.
    void newCard(Card c)
    {
        QWidget* w = window(c);
        Activate(w);
        if (c == Card::Deadline) {
            frmScadenzario->txtAnno->setText(QStringLiteral("2024"));
            QTest::mouseClick(frmScadenzario->btnApri, Qt::LeftButton);
        }
        QTest::mouseClick(w->findChild<PictureCommand*>(QStringLiteral("cmdNuovo")), Qt::LeftButton);
        const auto set = [w](const char* name, const char* text) {
            LineEditOf(w->findChild<QWidget*>(QLatin1String(name)))->setText(QString::fromUtf8(text));
        };
        switch (c) {
        case Card::Article: set("txtCodice", "A-1"); break;
        case Card::Customer: set("txtCliente", "Rossi Mario"); break;
        case Card::Supplier: set("txtDitta", "Ricambi Bianchi"); break;
        case Card::Deadline:
            for (auto [name, text] : {std::pair{"txtGiorno", "07"}, {"txtMese", "Marzo"}, {"txtOreApp", "09"},
                                      {"txtMinutiApp", "30"}, {"txtAvviso", "5"}, {"txtVeicolo", "Auto"},
                                      {"txtMarca", "Fiat"}, {"txtModello", "Panda"}, {"txtTarga", "AB123CD"},
                                      {"txtManutenzione", "Tagliando"}})
                set(name, text);
            break;
        case Card::Fleet:
            for (auto [name, text] : {std::pair{"txtVeicolo", "Auto"}, {"txtMarca", "Fiat"}, {"txtModello", "Panda"},
                                      {"txtTarga", "AB123CD"}})
                set(name, text);
            break;
        }
    }

    static CardArchive archiveOf(Card c)
    {
        return c == Card::Article    ? ArticleArchive().archive()
               : c == Card::Customer ? CustomerArchive().archive()
               : c == Card::Supplier ? SupplierArchive().archive()
               : c == Card::Fleet    ? VehicleArchive().archive()
                                     : CardArchive::atPath(DeadlineArchivePath(QStringLiteral("2024")), ScadenzaLayout());
    }

    CardRecord lastSaved(Card c) const
    {
        CardArchive a = archiveOf(c);
        return a.read(a.count());
    }

    static const char* recordField(const char* control)
    {
        static const std::pair<const char*, const char*> names[] = {
            {"txtCosto", "Costo"},        {"txtPrezzo", "Prezzo"},     {"txtGiacenza", "QtaGiacenza"},
            {"txtAvviso", "Avviso"},      {"txtCarta", "NumeroCarta"}, {"txtPartitaIva", "NumeroPartitaIva"},
            {"txtValore", "ValoreGiacenza"},
        };
        for (auto [c, f] : names)
            if (qstrcmp(c, control) == 0) return f;
        return nullptr;
    }
};

void Do(const Step& s, QLineEdit* edit)
{
    const QString text = QString::fromUtf8(s.text);
    switch (s.act) {
    case Act::Type: Type(text); break;
    case Act::Keypad: KeypadDecimal(text); break;
    case Act::Home: Key(Qt::Key_Home); break;
    case Act::End: Key(Qt::Key_End); break;
    case Act::Left: Key(Qt::Key_Left); break;
    case Act::Backspace: Key(Qt::Key_Backspace); break;
    case Act::Paste:
        QGuiApplication::clipboard()->setText(text);
        Key(Qt::Key_V, Qt::ControlModifier);
        break;
    case Act::Drop: Drop(edit, text); break;
    case Act::Commit: Commit(text); break;
    case Act::Undo: Key(Qt::Key_Z, Qt::ControlModifier); break;
    case Act::Redo: Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); break;
    }
}
}  // namespace

TEST_F(NumberEntry, EveryEditLeavesANumberAndTheCardStoresIt)
{
    const Card article = Card::Article, customer = Card::Customer, supplier = Card::Supplier, deadline = Card::Deadline;
    const Step kp{Act::Keypad, "."}, kpComma{Act::Keypad, ","}, home{Act::Home}, end{Act::End}, back{Act::Backspace},
        undo{Act::Undo}, redo{Act::Redo};
    const auto type = [](const char* t) { return Step{Act::Type, t}; };
    const auto paste = [](const char* t) { return Step{Act::Paste, t}; };
    const auto drop = [](const char* t) { return Step{Act::Drop, t}; };
    const auto commit = [](const char* t) { return Step{Act::Commit, t}; };
    const NumberCase cases[] = {
        // The keypad's decimal key is the comma of a money field, whatever the layout gives it.
        {article, "txtCosto", "0,00", {type("12"), kp, type("5")}, "12,5", "12,5"},
        {deadline, "txtCosto", "0,00", {type("99"), kpComma, type("9")}, "99,9", "99,9"},
        {article, "txtPrezzo", "0,00", {kp, type("5")}, ",5", ",5"},
        // ... and nothing in a whole-number or digit field; the main keyboard's "." stays out.
        {article, "txtGiacenza", "0", {type("12"), kp, type("5")}, "125", "125"},
        {customer, "txtCarta", "", {type("41"), kp, kpComma, type("11")}, "4111", "4111"},
        {article, "txtPrezzo", "0,00", {type("1.500")}, "1500", "1500"},
        // One comma at most, however the second would come.
        {article, "txtPrezzo", "0,00", {type("12,5,0")}, "12,50", "12,50"},
        {article, "txtPrezzo", "0,00", {type("12,5"), kp, type("0")}, "12,50", "12,50"},
        {article, "txtPrezzo", "1500,05", {end, paste("3,5")}, "1500,05", "1500,05"},
        {deadline, "txtCosto", "99,90", {end, paste("3,5")}, "99,90", "99,90"},
        {article, "txtPrezzo", "1500,05", {paste("3,5")}, "3,5", "3,5"},  // over the selection
        {article, "txtCosto", "1,5", {end, commit(",5")}, "1,5", "1,5"},
        {supplier, "txtPartitaIva", "", {type("123"), commit("4,5")}, "123", "123"},
        {supplier, "txtCarta", "4111", {end, paste("11")}, "411111", "411111"},
        // A drop replaces the whole number, judged as a paste.
        {deadline, "txtCosto", "12,50", {drop("99")}, "99", "99"},
        {customer, "txtCarta", "5500000000000004", {drop("12")}, "12", "12"},
        {deadline, "txtAvviso", "5", {drop("1")}, "1", "1"},
        {article, "txtCosto", "12,50", {drop("3,5,1")}, "12,50", "12,50"},
        // A number the program made negative (the stock dialog's "-", the value computed from it)
        // stays editable after its minus, which the clerk can neither type nor bring in.
        {article, "txtGiacenza", "-3", {end, type("0")}, "-30", "-30"},
        {article, "txtGiacenza", "-3", {end, back, type("4")}, "-4", "-4"},
        // (the save computes the value anew from the cost and the stock: 0,00 here)
        {article, "txtValore", "-6,00", {end, type("5")}, "-6,005", "0,00"},
        {article, "txtValore", "-6", {end, kp, type("5")}, "-6,5", "0,00"},
        {article, "txtGiacenza", "-3", {home, type("5")}, "-3", "-3"},
        {article, "txtGiacenza", "-3", {end, type("-")}, "-3", "-3"},
        {article, "txtGiacenza", "3", {home, type("-")}, "3", "3"},
        {article, "txtGiacenza", "-3", {end, paste("-1")}, "-3", "-3"},
        {article, "txtGiacenza", "-3", {paste("-1")}, "-3", "-3"},  // over the selection
        {article, "txtValore", "-6,00", {drop("-1")}, "-6,00", "0,00"},
        {article, "txtGiacenza", "-3", {end, commit("-")}, "-3", "-3"},
        // Undo and redo bring back what the field held.
        {article, "txtPrezzo", "7", {type("12"), undo}, "7", "7"},
        {article, "txtPrezzo", "7", {type("12"), undo, redo}, "12", "12"},
    };
    for (const NumberCase& c : cases) {
        QWidget* w = window(c.card);
        SCOPED_TRACE((w->objectName() + QLatin1Char('.') + QLatin1String(c.field) + QStringLiteral(" from ") +
                      QString::fromUtf8(c.start))
                         .toStdString());
        newCard(c.card);
        auto* edit = w->findChild<QLineEdit*>(QLatin1String(c.field));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromUtf8(c.start));
        if (c.steps.front().act != Act::Drop) {
            QTest::mouseClick(edit, Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), edit);
        }
        for (const Step& s : c.steps) Do(s, edit);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.expected));

        // Saved with the focus still in the field: what it holds is what reaches the disk.
        messages.clear();
        QTest::mouseClick(w->findChild<PictureCommand*>(QStringLiteral("cmdSalva")), Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, Msg::Kind::Information) << messages[0].text.toStdString();
        const CardRecord r = lastSaved(c.card);
        EXPECT_EQ(r.value(QLatin1String(recordField(c.field))).trimmed(), QString::fromUtf8(c.stored));
        w->hide();
    }
}

// A number field left with no digit in it (a lone comma, or the sign of a negative number whose
// digits were deleted) is saved with the focus still in it as an empty one would be: its
// default where the save fills one, and no warning from the computations that read it; empty
// where nothing fills one. Numbers typed the usual way keep what they store.
TEST_F(NumberEntry, ANumberFieldWithoutDigitsIsSavedAsAnEmptyOne)
{
    const Card article = Card::Article, customer = Card::Customer, supplier = Card::Supplier, deadline = Card::Deadline,
               fleet = Card::Fleet;
    const Step end{Act::End}, left{Act::Left}, back{Act::Backspace}, comma{Act::Type, ","};
    struct Case {
        Card card;
        const char* field;
        const char* start;
        std::vector<Step> steps;
        const char* expected;
        std::vector<std::pair<const char*, const char*>> stored;
    };
    const Case cases[] = {
        {deadline, "txtCosto", "0,00", {comma}, ",", {{"Costo", "0,00"}}},
        {deadline, "txtCosto", "-5,00", {end, back, back, back, back}, "-", {{"Costo", "0,00"}}},
        {deadline, "txtCosto", "-5,00", {end, back, back, left, back}, "-,", {{"Costo", "0,00"}}},
        {deadline, "txtCosto", "0,00", {back}, "", {{"Costo", "0,00"}}},
        {deadline, "txtCosto", "0,00", {Step{Act::Type, "12,"}}, "12,", {{"Costo", "12,"}}},
        // On an article of cost 2, stock -3 and value -6,00 (as a subtraction and "Calcola
        // valore" leave them), price 10 and VAT rate 22.
        {article, "txtGiacenza", "-3", {end, back}, "-", {{"QtaGiacenza", "0"}, {"ValoreGiacenza", "0,00"}}},
        {article, "txtValore", "-6,00", {end, back, back, back, back}, "-", {{"ValoreGiacenza", "-6,00"}}},
        {article, "txtValore", "-6,00", {end, back, back, left, back}, "-,", {{"ValoreGiacenza", "-6,00"}}},
        {article, "txtCosto", "2", {comma}, ",", {{"Costo", "0,00"}, {"QtaGiacenza", "-3"}, {"ValoreGiacenza", "0,00"}}},
        {article, "txtPrezzo", "10", {comma}, ",", {{"Prezzo", "0,00"}, {"PercIva", "22"}, {"Prezzo_con_Iva", "0,00"}}},
        {article, "txtPrezzo_con_Iva", "0,00", {comma}, ",", {{"Prezzo", "10"}, {"Prezzo_con_Iva", "12,20"}}},
        {article, "txtSottoscorta", "0", {back}, "", {{"QtaSottoscorta", "0"}}},
        {article, "txtPercIva", "22", {back}, "", {{"PercIva", "0"}, {"Prezzo_con_Iva", "10,00"}}},
        // Digit fields fill no default: a sign or a comma read from the archive is stored empty.
        {customer, "txtCarta", "-", {}, "-", {{"NumeroCarta", ""}}},
        {supplier, "txtPartitaIva", ",", {}, ",", {{"NumeroPartitaIva", ""}}},
        {fleet, "txtLitro", "-", {}, "-", {{"Litro", ""}}},
    };
    for (const Case& c : cases) {
        QWidget* w = window(c.card);
        SCOPED_TRACE((w->objectName() + QLatin1Char('.') + QLatin1String(c.field) + QStringLiteral(" to ") +
                      QString::fromUtf8(c.expected))
                         .toStdString());
        newCard(c.card);
        if (c.card == article) {
            for (auto [edit, text] : {std::pair{frmMagazzino->txtCosto, "2"}, {frmMagazzino->txtGiacenza, "-3"},
                                      {frmMagazzino->txtValore, "-6,00"}, {frmMagazzino->txtPrezzo, "10"},
                                      {frmMagazzino->txtPercIva, "22"}})
                edit->setText(QString::fromLatin1(text));
        }
        auto* edit = w->findChild<QLineEdit*>(QLatin1String(c.field));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromUtf8(c.start));
        QTest::mouseClick(edit, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        for (const Step& s : c.steps) Do(s, edit);
        ASSERT_EQ(edit->text(), QString::fromUtf8(c.expected));

        // Saved at once, without a warning before the message.
        messages.clear();
        QTest::mouseClick(w->findChild<PictureCommand*>(QStringLiteral("cmdSalva")), Qt::LeftButton);
        for (const auto& m : messages) EXPECT_STREQ(KindName(m.kind), "information") << m.text.toStdString();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.size(), 1u);
        if (messages.back().kind != Msg::Kind::Information) {
            w->hide();
            continue;  // not saved
        }
        const CardRecord r = lastSaved(c.card);
        for (const auto& [field, value] : c.stored)
            EXPECT_EQ(r.value(QLatin1String(field)), QString::fromUtf8(value)) << field;
        w->hide();
    }
}

// A number field that has the focus when its window loads another card selects the card's
// number, so that a number typed next replaces it instead of joining it.
TEST_F(NumberEntry, ACardLoadedWhileANumberFieldHasTheFocusComesSelected)
{
    for (const char* price : {"1500,00", "27,50"})
        ArticleArchive().archive().append([&] {
            CardRecord r(ArticoloLayout());
            r.setValue(QStringLiteral("Codice"), QStringLiteral("A-%1").arg(price));
            r.setValue(QStringLiteral("Prezzo"), QString::fromUtf8(price));
            return r;
        }());
    Activate(frmMagazzino);
    QLineEdit* prezzo = frmMagazzino->txtPrezzo;
    const auto command = [](const char* name) {
        QTest::mouseClick(frmMagazzino->findChild<PictureCommand*>(QLatin1String(name)), Qt::LeftButton);
    };
    const auto typedOver = [&](const char* what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(QApplication::focusWidget(), prezzo);
        EXPECT_EQ(prezzo->selectedText(), prezzo->text());
        EXPECT_EQ(prezzo->cursorPosition(), 0);  // its start shows
        Type(QStringLiteral("45"));
        EXPECT_EQ(prezzo->text(), QStringLiteral("45"));
    };

    command("cmdUltimo");
    QTest::mouseClick(prezzo, Qt::LeftButton);
    Key(Qt::Key_End);
    command("cmdIndietro");
    EXPECT_EQ(prezzo->text(), QStringLiteral("1500,00"));
    typedOver("previous card");

    Key(Qt::Key_End);
    command("cmdAvanti");
    EXPECT_EQ(prezzo->text(), QStringLiteral("27,50"));
    typedOver("next card");

    // A pick in the article search loads the card it names.
    Key(Qt::Key_End);
    EXPECT_TRUE(WithModal<TfrmTrovaMagazzino>([&] { command("cmdTrova"); }, [](TfrmTrovaMagazzino* s) {
        QTest::keyClicks(s->findChild<QLineEdit*>(QStringLiteral("txtCodice")), QStringLiteral("A-1500"));
        QTest::mouseClick(s->btnCerca, Qt::LeftButton);
        ASSERT_EQ(s->lstRecords->count(), 1);
        s->lstRecords->setCurrentRow(0);
        QTest::mouseDClick(s->lstRecords->viewport(), Qt::LeftButton, {}, s->lstRecords->rowRect(0).center());
    }));
    EXPECT_EQ(prezzo->text(), QStringLiteral("1500,00"));
    typedOver("a pick from the search");

    // New card and Duplicate move the focus to the first field; back in the price, a click
    // selects as ever.
    command("cmdNuovo");
    EXPECT_EQ(QApplication::focusWidget(), frmMagazzino->txtCodice);
    EXPECT_TRUE(messages.empty());
}

// The selection follows the load, not a change of text: a card that holds the same number as the
// one shown still comes selected, by each arrow, in each card's number fields.
TEST_F(NumberEntry, ACardLoadedWithTheSameNumberComesSelectedToo)
{
    struct Case {
        Card card;
        const char* field;
        const char* recordField;
        const char* first;   // the field on the first card
        const char* second;  // and on the second
    } cases[] = {
        {Card::Article, "txtPrezzo", "Prezzo", "7,77", "7,77"},
        {Card::Article, "txtPrezzo", "Prezzo", "7,77", "12,00"},
        {Card::Article, "txtSottoscorta", "QtaSottoscorta", "0", "0"},
        {Card::Article, "txtPercIva", "PercIva", "22", "22"},  // a full field takes nothing at its end
        {Card::Deadline, "txtAvviso", "Avviso", "55", "55"},
        {Card::Deadline, "txtCosto", "Costo", "7,77", "7,77"},
        {Card::Customer, "txtCarta", "NumeroCarta", "4111111111111111", "4111111111111111"},
        {Card::Customer, "txtPartitaIva", "NumeroPartitaIva", "12345678903", "00000000000"},
    };
    const struct Way {
        const char* command;
        int from;  // the card shown before, 1 or 2
        int to;
    } ways[] = {{"cmdPrimo", 2, 1}, {"cmdIndietro", 2, 1}, {"cmdAvanti", 1, 2}, {"cmdUltimo", 1, 2}};
    for (const Case& c : cases) {
        QWidget* w = window(c.card);
        SCOPED_TRACE((w->objectName() + QLatin1Char('.') + QLatin1String(c.field)).toStdString());
        CardArchive archive = archiveOf(c.card);
        QFile::remove(archive.path());
        for (const char* value : {c.first, c.second}) {
            CardRecord r(archive.layout());
            r.setValue(QLatin1String(c.recordField), QString::fromUtf8(value));
            archive.append(r);
        }
        newCard(c.card);
        auto* edit = w->findChild<QLineEdit*>(QLatin1String(c.field));
        ASSERT_NE(edit, nullptr);
        const auto command = [w](const char* name) {
            QTest::mouseClick(w->findChild<PictureCommand*>(QLatin1String(name)), Qt::LeftButton);
        };
        for (const Way& way : ways) {
            SCOPED_TRACE(way.command);
            command(way.from == 1 ? "cmdPrimo" : "cmdUltimo");
            QTest::mouseClick(edit, Qt::LeftButton);
            Key(Qt::Key_End);  // the cursor at the end, nothing selected
            ASSERT_FALSE(edit->hasSelectedText());
            command(way.command);
            EXPECT_EQ(edit->text(), QString::fromUtf8(way.to == 1 ? c.first : c.second));
            ASSERT_EQ(QApplication::focusWidget(), edit);
            EXPECT_EQ(edit->selectedText(), edit->text());
            EXPECT_EQ(edit->cursorPosition(), 0);
            Type(QStringLiteral("3"));
            EXPECT_EQ(edit->text(), QStringLiteral("3"));
        }
        EXPECT_TRUE(messages.empty());
        w->hide();
    }

    // A pick from the search that loads a card with the same price.
    QFile::remove(ArticleArchive().archive().path());
    for (const char* code : {"A-1", "A-2"}) {
        CardRecord r(ArticoloLayout());
        r.setValue(QStringLiteral("Codice"), QLatin1String(code));
        r.setValue(QStringLiteral("Prezzo"), QStringLiteral("7,77"));
        ArticleArchive().archive().append(r);
    }
    Activate(frmMagazzino);
    QLineEdit* prezzo = frmMagazzino->txtPrezzo;
    QTest::mouseClick(frmMagazzino->findChild<PictureCommand*>(QStringLiteral("cmdUltimo")), Qt::LeftButton);
    QTest::mouseClick(prezzo, Qt::LeftButton);
    Key(Qt::Key_End);
    EXPECT_TRUE(WithModal<TfrmTrovaMagazzino>(
        [] { QTest::mouseClick(frmMagazzino->findChild<PictureCommand*>(QStringLiteral("cmdTrova")), Qt::LeftButton); },
        [](TfrmTrovaMagazzino* s) {
            QTest::keyClicks(s->findChild<QLineEdit*>(QStringLiteral("txtCodice")), QStringLiteral("A-1"));
            QTest::mouseClick(s->btnCerca, Qt::LeftButton);
            ASSERT_EQ(s->lstRecords->count(), 1);
            s->lstRecords->setCurrentRow(0);
            QTest::mouseDClick(s->lstRecords->viewport(), Qt::LeftButton, {}, s->lstRecords->rowRect(0).center());
        }));
    EXPECT_EQ(frmMagazzino->txtCodice->text(), QStringLiteral("A-1"));
    ASSERT_EQ(QApplication::focusWidget(), prezzo);
    EXPECT_EQ(prezzo->selectedText(), QStringLiteral("7,77"));
    Type(QStringLiteral("3"));
    EXPECT_EQ(prezzo->text(), QStringLiteral("3"));
}

// A save that makes the numbers whole and computes the prices leaves the field with the focus as
// the clerk left it when its number stays the same: selected by the focusing click, a number
// typed next replaces it; with the cursor at its end, it goes on.
TEST_F(NumberEntry, ASaveLeavesTheFocusedNumberAsItWas)
{
    for (const bool selected : {true, false}) {
        SCOPED_TRACE(selected ? "selected" : "cursor at the end");
        newCard(Card::Article);
        for (QLineEdit* e : {frmMagazzino->txtGiacenza, frmMagazzino->txtPrezzo}) {
            SCOPED_TRACE(e->objectName().toStdString());
            e->setText(e == frmMagazzino->txtPrezzo ? QStringLiteral("7,50") : QStringLiteral("7"));
            QTest::mouseClick(e, Qt::LeftButton);
            if (!selected) Key(Qt::Key_End);
            const QString before = e->text();
            messages.clear();
            QTest::mouseClick(frmMagazzino->findChild<PictureCommand*>(QStringLiteral("cmdSalva")), Qt::LeftButton);
            ASSERT_EQ(messages.size(), 1u);
            ASSERT_EQ(QApplication::focusWidget(), e);
            EXPECT_EQ(e->text(), before);
            Type(QStringLiteral("5"));
            EXPECT_EQ(e->text(), selected ? QStringLiteral("5") : before + QStringLiteral("5"));
        }
        frmMagazzino->hide();
    }
}
