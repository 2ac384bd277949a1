#include "TestSupport.h"
#include "common/archive.h"
#include "common/errors.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/CardWindow.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Widgets.h"
#include "customers/Clienti.h"
#include "fleet/Flotta.h"
#include "suppliers/Fornitori.h"
#include "validators/AllegaCartella.h"
#include "warehouse/Magazzino.h"
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace {
// The six labels in slot order, file then description for each slot. setLabels and labels index
// values in this order.
const char* const kLabels[] = {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};

QLabel* Label(QWidget* w, const char* name) { return w->findChild<QLabel*>(QLatin1String(name)); }

// The four card windows, with their six hidden labels; a window that has no card yet gets a
// stand-in card of its record layout bound to those labels.
class AllegaCartella : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // The earlier global windows are kept so that TearDown can put them back after deleting
        // the fresh ones.
        saved = {frmFornitori, frmMagazzino, frmFlotta, frmClienti};
        frmFornitori = new TfrmFornitori;
        frmMagazzino = new TfrmMagazzino;
        frmFlotta = new TfrmFlotta;
        frmClienti = new TfrmClienti;
        const std::tuple<const char*, QWidget*, const ArchiveDescription*> cards[] = {
            {"magazzino", frmMagazzino, &ArticleArchive()},
            {"flotta", frmFlotta, &VehicleArchive()},
            {"clienti", frmClienti, &CustomerArchive()}};
        for (const auto& [mode, w, archive] : cards) {
            if (CardForMode(QLatin1String(mode))) continue;
            CardWindowSetup s;
            s.archive = *archive;
            for (const char* name : kLabels) {
                QLabel* l = make<QLabel>(w, name);
                l->hide();
                s.bindings.push_back({name + 3, l});  // "lblFile01" binds "File01"
            }
            // Registered under its mode, the card takes the dialog's Applica for that mode into
            // these labels.
            RegisterCard(QLatin1String(mode), new CardWindow(w, std::move(s)));
        }
    }
    void TearDown() override
    {
        TfrmAllegaCartella::setFileChooser(nullptr);
        // The windows are deleted before the pointers are restored, so no global is left pointing
        // at a deleted window.
        delete frmFornitori;
        delete frmMagazzino;
        delete frmFlotta;
        delete frmClienti;
        frmFornitori = std::get<0>(saved);
        frmMagazzino = std::get<1>(saved);
        frmFlotta = std::get<2>(saved);
        frmClienti = std::get<3>(saved);
        ProgramFixture::TearDown();
    }
    std::vector<QWidget*> windows() const { return {frmFornitori, frmMagazzino, frmFlotta, frmClienti}; }
    static void setLabels(QWidget* w, const QStringList& values)
    {
        // values must hold at least six strings, taken in kLabels order.
        for (int i = 0; i < 6; ++i) Label(w, kLabels[i])->setText(values[i]);
    }
    static QStringList labels(QWidget* w)
    {
        QStringList r;
        for (const char* name : kLabels) r << Label(w, name)->text();
        return r;
    }
    // Opens the dialog from a card window and lets act work on it while it is up.
    void open(QWidget* card, const QString& mode, std::function<void(TfrmAllegaCartella*)> act)
    {
        setModalHandler([&](QDialog* d) {
            auto* dialog = qobject_cast<TfrmAllegaCartella*>(d);
            // ASSERT_NE returns from the lambda only, so a wrong dialog skips act while the test
            // goes on.
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->parentWidget(), card);
            act(dialog);
        });
        OpenAllegaCartella(card, mode);
        setModalHandler(nullptr);
        // No dialog may remain a child of the card once it has been dismissed.
        EXPECT_TRUE(card->findChildren<TfrmAllegaCartella*>().isEmpty());
    }

    std::tuple<TfrmFornitori*, TfrmMagazzino*, TfrmFlotta*, TfrmClienti*> saved;
    // Card values in slot order: slot 2 is empty and slot 3 has a path but no description, so
    // tests meet both empty and filled values.
    const QStringList old{"/old/a.pdf", "Contratto", "", "", "/old/c.png", ""};
};

TEST_F(AllegaCartella, EachModeWritesTrimmedValuesIntoItsCardWindow)
{
    // Each entry pairs a mode with the address of its global pointer and dereferences it only
    // inside the loop, after SetUp has replaced it, so the fresh window is reached.
    const std::pair<const char*, QWidget**> modes[] = {{"fornitori", reinterpret_cast<QWidget**>(&frmFornitori)},
                                                       {"magazzino", reinterpret_cast<QWidget**>(&frmMagazzino)},
                                                       {"flotta", reinterpret_cast<QWidget**>(&frmFlotta)},
                                                       {"clienti", reinterpret_cast<QWidget**>(&frmClienti)}};
    for (const auto& entry : modes) {
        const char* const mode = entry.first;  // a plain variable: lambdas may capture it
        QWidget** const window = entry.second;
        SCOPED_TRACE(mode);
        // Every round gives all four windows the same old values, so a write into the wrong window
        // shows as a change there.
        for (QWidget* w : windows()) setLabels(w, old);
        bool closed = false;
        open(*window, QString::fromLatin1(mode), [&](TfrmAllegaCartella* d) {
            // The dialog keeps the mode in a hidden label.
            EXPECT_EQ(d->lblMemory->text(), mode);
            EXPECT_FALSE(d->lblMemory->isVisibleTo(d));
            // Only slot 2's path and description and slot 3's description change. The expected
            // labels show them trimmed of blanks and tabs, with the other values kept.
            d->txtFile02->setText(QStringLiteral("  /new/b b.odt \t"));
            d->txtDesc02->setText(QStringLiteral("  Preventivo  "));
            d->txtDesc03->setText(QStringLiteral(" Foto "));
            QTest::mouseClick(d->btnApplica, Qt::LeftButton);
            // Read inside act, while the dialog object still exists: Applica must have hidden it.
            closed = !d->isVisible();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(labels(*window), QStringList({"/old/a.pdf", "Contratto", "/new/b b.odt", "Preventivo", "/old/c.png", "Foto"}));
        for (QWidget* w : windows())
            if (w != *window) {
                EXPECT_EQ(labels(w), old) << w->objectName().toStdString();
            }
    }
}

TEST_F(AllegaCartella, OpenerTrimsTheCardsValuesIntoTheDialog)
{
    // Leading and trailing blanks and tabs are trimmed, and a value of one blank becomes empty.
    setLabels(frmFornitori, {"  /x y/z.pdf  ", "\tdescrizione ", "", " ", "/c", "d"});
    open(frmFornitori, QStringLiteral("fornitori"), [](TfrmAllegaCartella* d) {
        EXPECT_EQ(d->txtFile01->text(), "/x y/z.pdf");
        EXPECT_EQ(d->txtDesc01->text(), "descrizione");
        EXPECT_EQ(d->txtFile02->text(), "");
        EXPECT_EQ(d->txtDesc02->text(), "");
        EXPECT_EQ(d->txtFile03->text(), "/c");
        EXPECT_EQ(d->txtDesc03->text(), "d");
        // Apri is enabled only for a slot with a path, and slot 2's path is empty.
        EXPECT_TRUE(d->btnApri01->isEnabled());
        EXPECT_FALSE(d->btnApri02->isEnabled());
        EXPECT_TRUE(d->btnApri03->isEnabled());
        EXPECT_TRUE(d->txtFile01->isReadOnly());
    });
}

TEST_F(AllegaCartella, AnnullaKeepsTheCardsValues)
{
    setLabels(frmFornitori, old);
    open(frmFornitori, QStringLiteral("fornitori"), [](TfrmAllegaCartella* d) {
        // Both the cleared path and the edited description are dropped by Annulla.
        QTest::mouseClick(d->imgCancella01, Qt::LeftButton);
        d->txtDesc02->setText(QStringLiteral("nuova"));
        QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(labels(frmFornitori), old);
}

TEST_F(AllegaCartella, ClearingAPathKeepsItsDescription)
{
    setLabels(frmFornitori, old);
    open(frmFornitori, QStringLiteral("fornitori"), [](TfrmAllegaCartella* d) {
        QTest::mouseClick(d->imgCancella01, Qt::LeftButton);
        EXPECT_EQ(d->txtFile01->text(), "");
        EXPECT_EQ(d->txtDesc01->text(), "Contratto");
        EXPECT_FALSE(d->btnApri01->isEnabled());
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
    });
    EXPECT_EQ(labels(frmFornitori), QStringList({"", "Contratto", "", "", "/old/c.png", ""}));
}

TEST_F(AllegaCartella, UnknownModeWritesNothingAndStaysOpen)
{
    // An empty word, a singular form, an upper-case form and another subsystem's name all count as
    // unknown. Applica then leaves the dialog open and the labels untouched.
    for (const char* mode : {"", "fornitore", "FORNITORI", "scadenzario"}) {
        setLabels(frmFornitori, old);
        open(frmFornitori, QString::fromLatin1(mode), [](TfrmAllegaCartella* d) {
            d->txtDesc01->setText(QStringLiteral("altro"));
            QTest::mouseClick(d->btnApplica, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible());
        });
        EXPECT_EQ(labels(frmFornitori), old) << mode;
    }
    // The mode word itself is trimmed.
    open(frmClienti, QStringLiteral(" clienti "), [](TfrmAllegaCartella* d) {
        d->txtDesc01->setText(QStringLiteral("x"));
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    // " clienti " is matched after trimming, so the description lands in the customer window's
    // label.
    EXPECT_EQ(Label(frmClienti, "lblDesc01")->text(), "x");
}

TEST_F(AllegaCartella, BrowseAndOpen)
{
    struct Call {
        QWidget* parent;
        QString title;
        QString filter;
    };
    std::vector<Call> calls;
    QString answer = QStringLiteral("/home/officina/Contratto firmato.pdf");
    bool fail = false;
    // The chooser records each call, then either throws a ProgramError or returns answer; the test
    // sets both between clicks.
    TfrmAllegaCartella::setFileChooser([&](QWidget* p, const QString& title, const QString& filter) {
        calls.push_back({p, title, filter});
        if (fail) throw ProgramError("file dialog");
        return answer;
    });
    setLabels(frmFornitori, {"", "", "", "", "", ""});
    open(frmFornitori, QStringLiteral("fornitori"), [&](TfrmAllegaCartella* d) {
        EXPECT_FALSE(d->btnApri01->isEnabled());
        EXPECT_FALSE(d->btnApri02->isEnabled());
        EXPECT_FALSE(d->btnApri03->isEnabled());

        QTest::mouseClick(d->btnSfoglia02, Qt::LeftButton);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].parent, d);
        EXPECT_EQ(calls[0].title, "Selezionare il file da allegare:");
        EXPECT_EQ(calls[0].filter, "Tutti i file (*)");  // every file, with or without an extension
        EXPECT_EQ(d->txtFile02->text(), answer);
        EXPECT_TRUE(d->btnApri02->isEnabled());
        EXPECT_FALSE(d->btnApri01->isEnabled());

        QTest::mouseClick(d->btnApri02, Qt::LeftButton);
        // Apri hands the path to the open handler wrapped in double quotes.
        EXPECT_EQ(opened, QStringList{"\"/home/officina/Contratto firmato.pdf\""});

        answer.clear();  // the user cancels: the path stays
        QTest::mouseClick(d->btnSfoglia02, Qt::LeftButton);
        EXPECT_EQ(d->txtFile02->text(), "/home/officina/Contratto firmato.pdf");

        fail = true;  // the file dialog itself fails: the path is emptied
        QTest::mouseClick(d->btnSfoglia02, Qt::LeftButton);
        EXPECT_EQ(d->txtFile02->text(), "");
        EXPECT_FALSE(d->btnApri02->isEnabled());
        // The failing chooser empties the path without showing any message box.
        EXPECT_TRUE(messages.empty());

        // Return in a description has no role: no chooser opens, nothing changes.
        fail = false;
        answer = QStringLiteral("/altro.pdf");
        // Counting calls before the Return keys lets the check see that none of them reached the
        // chooser.
        const size_t before = calls.size();
        for (QLineEdit* desc : {d->txtDesc01, d->txtDesc03}) {
            desc->setFocus();
            QTest::keyClick(desc, Qt::Key_Return);
        }
        EXPECT_EQ(calls.size(), before);
        EXPECT_EQ(d->txtFile01->text(), "");
        EXPECT_TRUE(d->isVisible());
    });
}

// A chosen path that the archive could not store is refused with a message: the slot keeps its
// path. A description refuses such characters as they are typed.
TEST_F(AllegaCartella, PathThatCannotBeStoredIsRefusedAndTheSlotKept)
{
    QString answer;
    TfrmAllegaCartella::setFileChooser([&](QWidget*, const QString&, const QString&) { return answer; });
    setLabels(frmFornitori, {"/old/a.pdf", "Contratto", "", "", "", ""});
    open(frmFornitori, QStringLiteral("fornitori"), [&](TfrmAllegaCartella* d) {
        // Each path holds characters outside Windows-1252, one of them given as UTF-8 bytes. Each
        // brings one plain warning and leaves the old path in place.
        for (const char* path : {"/home/Łódź/foto.jpg", "/home/officina/東京.pdf", "/foto \xF0\x9F\x9A\x97.png"}) {
            answer = QString::fromUtf8(path);
            messages.clear();
            QTest::mouseClick(d->btnSfoglia01, Qt::LeftButton);
            ASSERT_EQ(messages.size(), 1u) << path;
            EXPECT_EQ(messages[0].kind, Msg::Kind::Plain);
            EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Attenzione:"))) << messages[0].text.toStdString();
            EXPECT_EQ(d->txtFile01->text(), "/old/a.pdf");
        }
        messages.clear();
        answer = QString::fromUtf8("/home/officina/Città/preventivo €.pdf");  // Windows-1252 passes
        QTest::mouseClick(d->btnSfoglia01, Qt::LeftButton);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(d->txtFile01->text(), answer);

        // insert acts as typing: the whole insertion is refused, its leading blank included, so
        // the description keeps its text.
        d->txtDesc01->insert(QString::fromUtf8(" Łódź"));
        EXPECT_EQ(d->txtDesc01->text(), "Contratto");
    });
}

// A chosen path longer than the card's room for it is refused with its message, the slot keeping
// its earlier path; a path that fills the room is taken whole and stored whole.
TEST_F(AllegaCartella, PathLongerThanTheCardIsRefusedAtChoice)
{
    // The whole message is compared exactly, including the \r\n line breaks between its
    // paragraphs.
    const QString kTooLong = QString::fromUtf8(
        "Attenzione: il percorso del file scelto è troppo lungo per essere memorizzato nella scheda (al massimo 250 "
        "caratteri).\r\n\r\nSpostare il file in una cartella dal percorso più breve, oppure sceglierne un altro.");
    // Builds a path of exactly length characters: the 25-character folder, then 'p' filler, then
    // the 4-character ".pdf". For example, pathOf(250) has 221 p's.
    auto pathOf = [](int length) {
        const QString folder = QStringLiteral("/home/officina/Documenti/");
        return folder + QString(length - folder.size() - 4, QLatin1Char('p')) + QStringLiteral(".pdf");
    };
    const QString fits = pathOf(250);
    QString answer;
    TfrmAllegaCartella::setFileChooser([&](QWidget*, const QString&, const QString&) { return answer; });
    setLabels(frmFornitori, old);
    frmFornitori->txtDitta->setText(QStringLiteral("Ricambi Rossi S.r.l."));
    open(frmFornitori, QStringLiteral("fornitori"), [&](TfrmAllegaCartella* d) {
        // 260 and 251 are both above the room of 250; 251 shows that the limit is exact.
        for (int length : {260, 251}) {
            SCOPED_TRACE(length);
            answer = pathOf(length);
            messages.clear();
            QTest::mouseClick(d->btnSfoglia01, Qt::LeftButton);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].kind, Msg::Kind::Plain);
            EXPECT_EQ(messages[0].text, kTooLong);
            EXPECT_EQ(d->txtFile01->text(), "/old/a.pdf");
            EXPECT_TRUE(d->btnApri01->isEnabled());
        }
        // An empty slot stays empty.
        messages.clear();
        // answer still holds the 251-character path here, so slot 2 is refused too and stays
        // empty.
        QTest::mouseClick(d->btnSfoglia02, Qt::LeftButton);
        EXPECT_EQ(d->txtFile02->text(), "");
        EXPECT_FALSE(d->btnApri02->isEnabled());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, kTooLong);

        messages.clear();
        answer = fits;
        QTest::mouseClick(d->btnSfoglia03, Qt::LeftButton);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(d->txtFile03->text(), fits);
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
    });
    EXPECT_EQ(labels(frmFornitori), QStringList({"/old/a.pdf", "Contratto", "", "", fits, ""}));

    messages.clear();
    // Saving the card writes one record to Fornitori.pro, with both paths stored whole.
    frmFornitori->cmdSalvaClick();
    CardArchive archive(QStringLiteral("Fornitori.pro"), FornitoreLayout());
    ASSERT_EQ(archive.count(), 1);
    EXPECT_EQ(archive.read(1).value(QStringLiteral("File01")), "/old/a.pdf");
    EXPECT_EQ(archive.read(1).value(QStringLiteral("File03")), fits);
}

// A path wider than its field shows its end, the file name, with the whole path as the tooltip;
// the whole path is what the card gets and what the archive stores.
TEST_F(AllegaCartella, PathShowsItsFileNameAndStaysWhole)
{
    const QString stored = QString::fromUtf8(
        "/home/officina/Documenti/Fornitori/2024/Fatture di acquisto/Ricambi Rossi S.r.l./Contratto di fornitura.pdf");
    const QString chosen = QString::fromUtf8(
        "/home/officina/Documenti/Fornitori/2024/Fatture di acquisto/Ricambi Rossi S.r.l./"
        "Fattura acquisto Pneumatici Più 2024-03.pdf");
    TfrmAllegaCartella::setFileChooser([&](QWidget*, const QString&, const QString&) { return chosen; });
    setLabels(frmFornitori, {stored, "Contratto", "", "", "", ""});
    frmFornitori->txtDitta->setText(QStringLiteral("Ricambi Rossi S.r.l."));

    // The file name is in sight when the field's end is: left of the cursor at the end, within
    // the field's text room.
    auto expectEndShown = [](QLineEdit* field, const QString& path) {
        SCOPED_TRACE(path.toStdString());
        const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        const QFontMetrics fm(field->font());
        // ASSERT inside the lambda returns from the lambda only, skipping that call's remaining
        // checks.
        ASSERT_GT(fm.horizontalAdvance(path), field->width()) << "the path must not fit for the check to mean anything";
        EXPECT_EQ(field->text(), path);
        EXPECT_EQ(field->toolTip(), path);
        EXPECT_EQ(field->cursorPosition(), path.size());
        field->grab();  // lays the text out as painted
        const QRect room = field->contentsRect();
        const int end = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        EXPECT_LE(end, room.right());
        EXPECT_GE(end - fm.horizontalAdvance(fileName), room.left());
    };

    open(frmFornitori, QStringLiteral("fornitori"), [&](TfrmAllegaCartella* d) {
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        expectEndShown(d->txtFile01, stored);  // as the opener fills it
        QTest::mouseClick(d->btnSfoglia02, Qt::LeftButton);
        expectEndShown(d->txtFile02, chosen);  // as the file dialog gives it

        // Looking at the start and leaving brings the end back.
        d->txtFile02->setFocus();
        QTest::keyClick(d->txtFile02, Qt::Key_Home);
        EXPECT_EQ(d->txtFile02->cursorPosition(), 0);
        d->txtDesc02->setFocus();
        expectEndShown(d->txtFile02, chosen);

        // Clearing leaves no tooltip behind.
        QTest::mouseClick(d->imgCancella01, Qt::LeftButton);
        EXPECT_EQ(d->txtFile01->toolTip(), QString());
        // Slot 1 gets its stored path back before Applica, so the card ends with both the stored
        // and the chosen path.
        d->txtFile01->setText(stored);
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
    });
    EXPECT_EQ(labels(frmFornitori), QStringList({stored, "Contratto", chosen, "", "", ""}));

    messages.clear();
    frmFornitori->cmdSalvaClick();
    CardArchive archive(QStringLiteral("Fornitori.pro"), FornitoreLayout());
    ASSERT_EQ(archive.count(), 1);
    EXPECT_EQ(archive.read(1).value(QStringLiteral("File01")), stored);
    EXPECT_EQ(archive.read(1).value(QStringLiteral("File02")), chosen);
}

TEST_F(AllegaCartella, ValuesLongerThanTheRecordSurviveInDialogAndCard)
{
    // A 301-character path and a 400-character description exceed the record, yet must pass
    // through the dialog and the card unchanged. Slot 2 gets an 800-character description.
    const QString path = QStringLiteral("/") + QString(300, QLatin1Char('p'));
    const QString desc = QString(400, QLatin1Char('d'));
    setLabels(frmMagazzino, {path, desc, "", "", "", ""});
    open(frmMagazzino, QStringLiteral("magazzino"), [&](TfrmAllegaCartella* d) {
        EXPECT_EQ(d->txtFile01->text(), path);
        EXPECT_EQ(d->txtDesc01->text(), desc);
        d->txtDesc02->setText(desc + desc);
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
    });
    EXPECT_EQ(labels(frmMagazzino), QStringList({path, desc, "", desc + desc, "", ""}));
}

TEST_F(AllegaCartella, TextsAndTabOrder)
{
    // A dialog built directly and never shown is enough to check its texts, size and focus chain.
    TfrmAllegaCartella d;
    EXPECT_EQ(d.windowTitle(), " Allega file");
    EXPECT_EQ(d.size(), QSize(634, 534));
    EXPECT_EQ(d.lblRigo01->text(),
              "Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia.");
    EXPECT_EQ(d.lblRigo02->text(),
              "Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche.");
    EXPECT_EQ(d.lblRigo03->text(), QString::fromUtf8("Per aprire un file è sufficiente premere il pulsante Apri."));
    QStringList captions;
    for (QLabel* l : d.findChildren<QLabel*>()) captions << l->text();
    for (const char* n : {"1", "2", "3"}) {
        EXPECT_TRUE(captions.contains(QString::fromUtf8("Percorso %1° file allegato:").arg(n))) << n;
        EXPECT_TRUE(captions.contains(QString::fromUtf8("Descrizione %1° file allegato:").arg(n))) << n;
    }
    EXPECT_EQ(d.btnSfoglia03->text(), "Sfoglia...");
    EXPECT_EQ(d.btnApri03->text(), "Apri");
    EXPECT_EQ(d.btnApplica->text(), "Applica e chiudi");
    EXPECT_EQ(d.btnAnnulla->text(), "Annulla");

    const QWidget* order[] = {d.txtFile01, d.btnSfoglia01, d.btnApri01, d.txtDesc01, d.txtFile02,
                              d.btnSfoglia02, d.btnApri02, d.txtDesc02, d.txtFile03, d.btnSfoglia03,
                              d.btnApri03, d.txtDesc03, d.btnApplica, d.btnAnnulla};
    // Follows the focus chain past widgets without tab focus, such as labels, to the next widget
    // that takes tab focus.
    auto nextTabStop = [](const QWidget* w) {
        QWidget* n = w->nextInFocusChain();
        while (!(n->focusPolicy() & Qt::TabFocus)) n = n->nextInFocusChain();
        return n;
    };
    // Each widget's next tab stop must be the following one in order, from slot 1's path to
    // Annulla.
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_EQ(nextTabStop(order[i - 1]), order[i]) << order[i]->objectName().toStdString();
}
}  // namespace
