/*
 * Tests the fixed-width list lines built from cards, the CardMatcher that picks cards by criteria,
 * and the helpers around them: SortListLines, FindNext, JoinedColumn and the code-page widening.
 * Supplier builds a supplier card from field values. StoreRaw writes a value's length byte and
 * bytes directly, so a stored value can keep blanks around it. Expected lines are built from
 * Blanks() so each column width stays visible.
 */
#include "Cards.h"
#include "ListLines.h"
#include "common/cp1252.h"
#include "common/listline.h"
#include "common/record.h"
#include "common/text.h"
#include "suppliers/RicontattaFor.h"
#include "suppliers/TrovaFornitori.h"
#include <gtest/gtest.h>
#include <map>

namespace {
CardRecord Supplier(const CardValues& values) { return MakeRecord(FornitoreLayout(), values); }

// Stores a value with its blanks, as a record written by another program could hold it.
void StoreRaw(CardRecord& r, const char* field, const QByteArray& raw)
{
    const RecordLayout& l = r.layout();
    const int i = l.indexOf(QLatin1String(field));
    QByteArray bytes = r.bytes();
    // The byte at the field's offset is the value's length, followed by the raw bytes; a raw value
    // longer than the field would overwrite the next field.
    bytes[l.offset(i)] = char(raw.size());
    bytes.replace(l.offset(i) + 1, raw.size(), raw);
    // Rebuilding the record from the edited bytes keeps the blanks exactly as written.
    r = CardRecord(l, bytes);
}
}  // namespace

TEST(ListLine, ColumnsArePaddedAndCutAndTheLastPieceIsWhole)
{
    const QString longName = "Autoricambi Fratelli Bertolucci di Pisa";  // 39 characters
    const QString longNote = QString(240, QLatin1Char('n')) + "fine";
    struct Case {
        const char* what;
        CardRecord record;
        QString expected;
    } cases[] = {
        {"plain values",
         Supplier({{"Ditta", "Rossi Srl"}, {"Titolare", "Mario Rossi"}, {"Recapito", "02 1234"}, {"Note", "paga a 30 gg"}}),
         "Rossi Srl" + Blanks(21) + "  " + "Mario Rossi" + Blanks(19) + "  Tel. " + "02 1234" + Blanks(13) + "  " + "paga a 30 gg"},
        {"a company name over 30 characters is cut",
         Supplier({{"Ditta", longName}, {"Titolare", "Bertolucci"}}),
         longName.left(30) + "  " + "Bertolucci" + Blanks(20) + "  Tel. " + Blanks(20) + "  "},
        {"empty fields give 91 fixed characters",
         Supplier({}),
         Blanks(30) + "  " + Blanks(30) + "  Tel. " + Blanks(20) + "  "},
        {"the last piece is neither padded nor cut",
         Supplier({{"Ditta", "A"}, {"Note", longNote}}),
         "A" + Blanks(29) + "  " + Blanks(30) + "  Tel. " + Blanks(20) + "  " + longNote},
        {"accented letters read from the code page",
         Supplier({{"Ditta", "Forlì Gomme"}, {"Note", "Sì, è così"}}),
         "Forlì Gomme" + Blanks(19) + "  " + Blanks(30) + "  Tel. " + Blanks(20) + "  " + "Sì, è così"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString line = TfrmTrovaFornitori::Line(c.record);
        EXPECT_EQ(line, c.expected);
        // For every case the line is at least 91 long, even when the last piece is empty.
        EXPECT_EQ(line.left(91).size(), 91);
    }
}

TEST(ListLine, RecontactLineEndsWithThePendingIssues)
{
    const CardRecord withIssues =
        Supplier({{"Ditta", "Rossi"}, {"Recapito", "02 1234"}, {"Note", "nota"}, {"Questioni", "fattura 12 da rivedere"}});
    // Questioni takes the place of Note as the last piece, so "nota" never appears.
    EXPECT_EQ(TfrmRicontattaFor::Line(withIssues),
              "Rossi" + Blanks(25) + "  " + Blanks(30) + "  Tel. 02 1234" + Blanks(13) + "  fattura 12 da rivedere");
    const CardRecord noIssues = Supplier({{"Ditta", "Rossi"}, {"Recapito", "02 1234"}, {"Note", "nota"}});
    EXPECT_TRUE(TfrmRicontattaFor::Line(noIssues).endsWith("02 1234" + Blanks(13) + "  "));
    // With no pending issues the line ends right after the fixed part, at exactly 91 characters.
    EXPECT_EQ(TfrmRicontattaFor::Line(noIssues).size(), 91);
}

TEST(ListLine, OwnerColumnStartsAtCharacter33WhateverTheCompanyName)
{
    for (const QString& ditta : {QString("X"), QString(30, 'd'), QString(50, 'e')}) {
        const QString line = TfrmTrovaFornitori::Line(Supplier({{"Ditta", ditta}, {"Titolare", "Bianchi"}}));
        // Index 32 is character 33, because Ditta always takes 30 plus two blanks whether the name
        // is shorter, exactly 30 or longer; "  Tel. " then starts at 32 + 30 = 62.
        EXPECT_EQ(line.indexOf("Bianchi"), 32) << ditta.toStdString();
        EXPECT_EQ(line.mid(62, 7), "  Tel. ");
    }
}

TEST(ListLine, StoredBlanksAroundValuesAreTrimmedBeforePadding)
{
    CardRecord r = Supplier({});
    StoreRaw(r, "Ditta", "  Rossi \t");
    StoreRaw(r, "Note", " nota  ");
    // The blanks and tab stored around Rossi are trimmed first, so the name still gets 25 blanks
    // of padding.
    EXPECT_EQ(TfrmTrovaFornitori::Line(r), "Rossi" + Blanks(25) + "  " + Blanks(30) + "  Tel. " + Blanks(20) + "  nota");
}

TEST(ListLine, FormatOfTheirOwn)
{
    // Width 3 cuts "40100" to "401" and pads "4" to "4  "; the last piece comes whole, or empty
    // when the field is empty.
    const ListLineFormat f(FornitoreLayout(), {LineSeparator("<"), LineColumn("CapRes", 3), LineSeparator(">"), LineLast("ProvRes")});
    EXPECT_EQ(f.build(Supplier({{"CapRes", "40100"}, {"ProvRes", "BO"}})), "<401>BO");
    EXPECT_EQ(f.build(Supplier({{"CapRes", "4"}})), "<4  >");
}

TEST(ListLine, UnknownFieldIsRefused)
{
    // Both builders look up their field names when constructed, so a wrong name throws before any
    // card is read.
    EXPECT_THROW(ListLineFormat(FornitoreLayout(), {LineColumn("Nessuno", 3)}), std::out_of_range);
    EXPECT_THROW(CardMatcher(FornitoreLayout(), {{"Nessuno", "x"}}), std::out_of_range);
}

TEST(CardMatcher, CountsFilledCriteriaAndOccurrences)
{
    const CardRecord rossiMilano = Supplier({{"Ditta", "Rossi Srl"}, {"ComuneRes", "Milano"}, {"Titolare", "Mario Rossi"}});
    const CardRecord rossiRoma = Supplier({{"Ditta", "Rossi Srl"}, {"ComuneRes", "Roma"}});
    const CardRecord ricambiRossi = Supplier({{"Ditta", "Ricambi Rossi"}, {"ComuneRes", "Forlì"}, {"Titolare", "Luca Verdi"}});
    const CardRecord iva = Supplier({{"Ditta", "Iva Srl"}, {"NumeroPartitaIva", "90123456789"}});

    // filled counts criteria that are neither empty nor blanks only; hits counts criteria whose
    // text occurs in its field, ignoring A-Z case. In every case here a card is listed exactly
    // when hits reaches filled, so 0 of 0 lists every card.
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QString>> criteria;
        const CardRecord& record;
        int filled;
        int hits;
        bool listed;
    } cases[] = {
        {"all criteria empty list every card", {{"Ditta", ""}, {"ComuneRes", ""}}, rossiRoma, 0, 0, true},
        {"company and town both occur", {{"Ditta", "ros"}, {"ComuneRes", "MI"}}, rossiMilano, 2, 2, true},
        {"town does not occur", {{"Ditta", "ros"}, {"ComuneRes", "MI"}}, rossiRoma, 2, 1, false},
        {"upper-case criterion against mixed-case value", {{"Ditta", "ROSSI SRL"}}, rossiRoma, 1, 1, true},
        {"a leading blank is part of the criterion", {{"Ditta", " ros"}}, rossiRoma, 1, 0, false},
        {"a leading blank matches inside a value", {{"Ditta", " ros"}}, ricambiRossi, 1, 1, true},
        {"blanks only do not count in N but occur in a value with blanks",
         {{"Ditta", "ros"}, {"Titolare", " "}}, rossiMilano, 1, 2, true},
        {"blanks only occur in a value that holds them",
         {{"Ditta", "zzz"}, {"Titolare", " "}}, ricambiRossi, 1, 1, true},
        {"blanks only, no blank in the value", {{"Ditta", "zzz"}, {"Titolare", " "}}, rossiRoma, 1, 0, false},
        {"accented letters are not folded", {{"ComuneRes", "FORLÌ"}}, ricambiRossi, 1, 0, false},
        {"accented letters match in their own case", {{"ComuneRes", "forlì"}}, ricambiRossi, 1, 1, true},
        {"partial VAT number anywhere", {{"NumeroPartitaIva", "0123"}}, iva, 1, 1, true},
        {"an empty criterion never matches an empty field", {{"Note", ""}, {"Ditta", "iva"}}, iva, 1, 1, true},
        {"a character outside the code page never occurs", {{"Ditta", "Ā"}}, rossiRoma, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CardMatcher m(FornitoreLayout(), c.criteria);
        EXPECT_EQ(m.filled(), c.filled);
        EXPECT_EQ(m.hits(c.record), c.hits);
        EXPECT_EQ(m.matches(c.record), c.listed);
    }
}

TEST(CardMatcher, UnrepresentableCharacterDoesNotMatchAStoredQuestionMark)
{
    const CardRecord q = Supplier({{"Ditta", "Chi? Srl"}});
    // Ā has no code-page byte and does not match the '?' stored in the name, while a typed '?'
    // does.
    EXPECT_EQ(CardMatcher(FornitoreLayout(), {{"Ditta", "Ā"}}).hits(q), 0);
    EXPECT_EQ(CardMatcher(FornitoreLayout(), {{"Ditta", "?"}}).hits(q), 1);
}

TEST(SortListLines, AscendingCaseInsensitiveStable)
{
    struct Case {
        const char* what;
        QStringList input;
        QStringList expected;
    } cases[] = {
        {"case of A-Z ignored", {"beta", "Alfa", "Gamma", "alfb"}, {"Alfa", "alfb", "beta", "Gamma"}},
        {"equal lines keep file order", {"rossi 2", "ROSSI", "Rossi", "rossi", "ROSSI 1"},
         {"ROSSI", "Rossi", "rossi", "ROSSI 1", "rossi 2"}},
        {"a blank sorts before letters and digits", {"Rossia", "Rossi a", "Rossi1"}, {"Rossi a", "Rossi1", "Rossia"}},
        {"accented letters sort after the plain ones", {"Èrre", "erre", "Zeta"}, {"erre", "Zeta", "Èrre"}},
        {"empty list", {}, {}},
    };
    // Only A-Z fold. A blank sorts before digits and letters, an accented capital sorts after
    // every plain letter, and equal keys keep their input order.
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        SortListLines(c.input);
        EXPECT_EQ(c.input, c.expected);
    }
}

TEST(FindNext, RulesOfTheRememberedKey)
{
    const QStringList items = {"Alfa Rossi", "beta", "ROSSI gamma", "delta", "rossini"};
    // A key equal to the remembered one, ignoring A-Z case, searches from the item after the
    // selection and wraps round to the selection itself. Any other key searches from item 0. The
    // key is remembered with A-Z lowered and accents untouched, as the last case shows.
    struct Case {
        const char* what;
        int selected;
        QString typed;
        QString lastKey;
        int expected;
        QString lastKeyAfter;
    } cases[] = {
        {"a new key tests item 0 first", 2, "rossi", "", 0, "rossi"},
        {"a new key goes down from the top", 3, "delta", "beta", 3, "delta"},
        {"the same key starts after the selection", 0, "rossi", "rossi", 2, "rossi"},
        {"the same key typed in capitals", 2, "ROSSI", "rossi", 4, "rossi"},
        {"the same key wraps to item 0", 4, "rossi", "rossi", 0, "rossi"},
        {"only the selected item holds the key", 1, "beta", "beta", 1, "beta"},
        {"no item holds the key", 1, "zeta", "", -1, "zeta"},
        {"an empty key selects nothing and empties the key", 2, "", "rossi", -1, ""},
        {"the same empty key selects nothing", 2, "", "", -1, ""},
        {"accented letters are not folded", 0, "ROSSÌ", "", -1, "rossÌ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString last = c.lastKey;
        EXPECT_EQ(FindNext(items, c.selected, c.typed, last), c.expected);
        EXPECT_EQ(last, c.lastKeyAfter);
    }
}

TEST(FindNext, SameKeyWalksThroughEveryMatchAndWrapsNewKeyRestarts)
{
    const QStringList items = {"uno", "rossi", "due", "Rossi", "tre", "ROSSI"};
    QString last;
    int sel = 0;
    std::vector<int> walk;
    for (int i = 0; i < 5; ++i) {
        sel = FindNext(items, sel, "rossi", last);
        walk.push_back(sel);
    }
    // The first call is a new key, so the search starts at item 0 and finds 1; the same key then
    // steps to 3 and 5, wraps to 1 and reaches 3.
    EXPECT_EQ(walk, (std::vector<int>{1, 3, 5, 1, 3}));
    EXPECT_EQ(FindNext(items, sel, "ROSSI ", last), -1);  // a new key, with its blank
    EXPECT_EQ(FindNext(items, 5, "rossi", last), 1);      // new again: from the top
}

TEST(ListLine, JoinedColumnTrimsEachPartButNotTheJoinedText)
{
    const ListLineFormat format(ArticoloLayout(), {LineJoined("Marca", "Modello", 10), LineSeparator("|")});
    // Brand and model are each trimmed, joined with one blank, then padded or cut to the width.
    // The joining blank stays even when the brand is empty, and nothing trims the joined text.
    const struct { const char* brand; const char* model; const char* column; } cases[] = {
        {"Fiat", "Punto", "Fiat Punto"},
        {"  Fiat ", " Uno ", "Fiat Uno  "},
        {"", "Punto", " Punto    "},         // an empty brand leaves the leading blank
        {"Fiat", "", "Fiat      "},
        {"", "", "          "},
        {"Volkswagen", "Golf", "Volkswagen"},  // cut to the width, blank and model included
        {"Alfa Romeo", "", "Alfa Romeo"},
        {"Forlì", "è", "Forlì è   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        CardRecord r(ArticoloLayout());
        r.setValue("Marca", QString::fromUtf8(c.brand));
        r.setValue("Modello", QString::fromUtf8(c.model));
        EXPECT_EQ(format.build(r), QString::fromUtf8(c.column) + "|");
        // The free function gives the same column as the format, so code that uses it agrees with
        // the list.
        EXPECT_EQ(JoinedColumn(QString::fromUtf8(c.brand), QString::fromUtf8(c.model), 10), QString::fromUtf8(c.column));
    }
}

TEST(ListLine, ThePickComparisonAgreesWithTheBuiltLineTrimmed)
{
    const ListLineFormat joined(ArticoloLayout(), {LineSeparator(" "), LineJoined("Marca", "Modello", 10),
                                                   LineSeparator(" Cod. "), LineColumn("Codice", 6), LineLast("Note")});
    CardRecord full(ArticoloLayout());
    full.setValue("Marca", QString::fromUtf8("Forlì"));
    full.setValue("Modello", "Volkswagen Golf");
    full.setValue("Codice", QString::fromUtf8("€ 12"));
    full.setValue("Note", "nota finale");
    CardRecord bare(ArticoloLayout());  // blanks around the separator's text
    CardRecord noNote = full;
    noNote.setValue("Note", "");
    // The full card builds " " + "Forlì Volk" (Forlì Volkswagen Golf cut to 10) + " Cod. " + "€
    // 12" padded to 6 + "nota finale", and trimming drops only the leading blank. The empty card
    // builds 11 blanks, " Cod. " and 6 blanks, which trim to "Cod.".
    const struct {
        const char* what;
        const CardRecord& record;
        QString text;
        bool same;
    } cases[] = {
        {"its own trimmed line", full, QString::fromUtf8("Forlì Volk Cod. € 12  nota finale"), true},
        {"without the last character", full, QString::fromUtf8("Forlì Volk Cod. € 12  nota final"), false},
        {"with a character more", full, QString::fromUtf8("Forlì Volk Cod. € 12  nota finalex"), false},
        {"another accent", full, QString::fromUtf8("Forli Volk Cod. € 12  nota finale"), false},
        {"the untrimmed line", full, QString::fromUtf8(" Forlì Volk Cod. € 12  nota finale"), false},
        {"an empty card keeps the separator", bare, "Cod.", true},
        {"an empty card is not nothing", bare, "", false},
        {"trailing padding is trimmed away", noNote, QString::fromUtf8("Forlì Volk Cod. € 12"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(joined.buildsTrimmed(c.record, c.text), c.same);
        // The second check builds and trims the line in full, to show each expected answer is
        // right for buildsTrimmed.
        EXPECT_EQ(Trim(joined.build(c.record)) == c.text, c.same);  // the cases themselves hold
    }
}

TEST(ListLine, EveryByteWidensAsTheCodePageReadsIt)
{
    // Every byte at every position of a run longer than the sixteen bytes widened at once.
    QByteArray bytes;
    // Stepping by 7 modulo 256 reaches all 256 byte values in every 256 bytes, since 7 and 256
    // share no factor.
    for (int i = 0; i < 3 * 256 + 5; ++i) bytes.append(char((i * 7) & 0xFF));
    // Starts at and around sixteen change which bytes fall into each group of sixteen and how many
    // are left at the end of the run.
    for (const int start : {0, 1, 15, 16, 17}) {
        SCOPED_TRACE(start);
        const QByteArray run = bytes.mid(start);
        QString wide(run.size(), Qt::Uninitialized);
        // The return value points just past the last character written, one character per byte.
        EXPECT_EQ(WidenCp1252(run.constData(), run.size(), wide.data()), wide.data() + run.size());
        for (int i = 0; i < run.size(); ++i)
            ASSERT_EQ(wide[i], FromCp1252Char(static_cast<unsigned char>(run[i]))) << "byte " << i;
    }
}
