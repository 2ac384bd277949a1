/*
 * Tests CardFrame, a yearly card window built only from a setup table. YearCard creates its
 * widgets, then fills a CardFrameSetup with archive bindings, a required field, hooks, per-field
 * typing and exit rules, grid sections, commands, help and a print sheet, and passes it to
 * CardFrame. CardFrameTest shows the card on the 2024 deadline archive and runs New card before
 * each test. The tests then click commands by object name and check the records saved, what New
 * card clears or keeps, and how save hooks and archive failures report. They also cover Duplicate,
 * the typing and exit rules and the combo helpers.
 */
#include "TestSupport.h"
#include "common/archive.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/ui/CardFrame.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Widgets.h"
#include "common/ui/ComboText.h"
#include "common/ui/FieldText.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// Gives zero-padded two-digit strings from from to to inclusive: Numbers(1, 31) gives "01" to
// "31", and the list is empty when from is above to.
QStringList Numbers(int from, int to)
{
    QStringList r;
    for (int i = from; i <= to; ++i) r << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return r;
}

// A yearly card on one of two panels of its window, built from tables alone: pick-only combos
// with the pick rule, a year label that New card keeps, a money field, an upper-cased plate, a
// non-editable combo bound by its property and a yes/no flag.
class YearCard : public QWidget {
public:
    YearCard()
    {
        setObjectName(QStringLiteral("frmProva"));
        panAvvio = CardPanel(this, "panAvvio");
        panContainer = CardPanel(this);
        panAvvio->hide();
        lblFile = make<QLabel>(this, "lblFile");
        lblFile->hide();
        lblAnno = make<QLabel>(this, "lblAnno", QStringLiteral("ANNO"));
        txtGiorno = CardCombo(this, "txtGiorno", Numbers(1, 31));
        txtOre = CardCombo(this, "txtOreApp", Numbers(0, 23));
        txtCosto = CardEdit(this, "txtCosto");
        txtTarga = CardEdit(this, "txtTarga");
        txtMarca = CardEdit(this, "txtMarca");
        cboUso = make<QComboBox>(this, "cboUso");
        cboUso->addItems({QString(), QStringLiteral("Benzina"), QStringLiteral("Gasolio")});
        chkEffettuata = CardCheckBox(this, "chkEffettuata", QStringLiteral("Effettuata"));

        CardFrameSetup f;
        f.mode = QStringLiteral("prova");
        f.attachments = false;
        CardWindowSetup& s = f.card;
        // The archive path is read from lblFile, trimmed, each time it is asked for. Tests change
        // that label to reach the 2024 file, an empty path or a bare name.
        s.archive = DeadlineArchive([this] { return Trim(lblFile->text()); });
        // Each binding ties an archive field to a widget. Alimentazione is read through the
        // combo's currentText property. On the Anno row, lblAnno keeps its text across New card,
        // yet takes the record's value on load, as the first test checks.
        s.bindings = {{"Giorno", txtGiorno},
                      {"Anno", lblAnno, nullptr, true},
                      {"OreApp", txtOre},
                      {"Marca", txtMarca},
                      {"Alimentazione", cboUso, "currentText"},
                      {"Targa", txtTarga},
                      {"Costo", txtCosto},
                      {"Effettuata", chkEffettuata}};
        // An empty Marca stops the save before beforeSave runs; the second test proves this.
        s.required = {{txtMarca, QStringLiteral("Marca?")}};
        s.firstField = txtGiorno;
        // After New card the hours read "00" and the cost "0,00", and these values reach the saved
        // record unchanged.
        s.newCardDefaults = [this] {
            txtOre->setEditText(QStringLiteral("00"));
            txtCosto->setText(QStringLiteral("0,00"));
        };
        s.afterLoad = [this] { ++loads; };
        // The lambda reads the member at call time, so tests can swap beforeSave after the frame
        // is built.
        s.beforeSave = [this] { return beforeSave(); };
        // Duplicate blanks the day. The third test sees this only when the archive could be
        // reached.
        s.onDuplicate = [this] { txtGiorno->setEditText(QString()); };
        using namespace FieldRule;
        // This builds a combo's exit action: text not in its list is dropped, so "32" in the day
        // combo becomes empty on leaving it.
        const auto pick = [](QComboBox* c) { return [c] { KeepOnlyListedText(c); }; };
        // Each row gives the field, the field that Return moves to, its typing rule and its exit
        // action. Costo leads back to Giorno. Its exit passes the text through MoneyExit, which
        // turns "3,14159" into "3,1416" in the exit test.
        f.fields = {{txtGiorno, txtOre, PickOnly, pick(txtGiorno)},
                    {txtOre, txtMarca, PickOnly, pick(txtOre)},
                    {txtMarca, txtTarga, None},
                    {txtTarga, txtCosto, UpperNoTrimOnRelease},
                    {txtCosto, txtGiorno, Money, [this] { txtCosto->setText(MoneyExit(txtCosto->text())); }}};
        // Each entry gives a widget, its label, and its row and column, with an optional row and
        // column span. Marca spans 1 row and 2 columns, and Costo carries the check box beside it.
        f.sections = {{"panSezione01", QStringLiteral("S"),
                       {{txtGiorno, QStringLiteral("Giorno:"), 0, 0},
                        {lblAnno, QString(), 0, 1},
                        {txtOre, QStringLiteral("Ore:"), 0, 2},
                        {txtMarca, QStringLiteral("Marca:"), 1, 0, 1, 2},
                        {cboUso, QStringLiteral("Uso:"), 1, 2},
                        {txtTarga, QStringLiteral("Targa:"), 2, 0},
                        {txtCosto, QStringLiteral("Costo:"), 2, 1, 1, 1, chkEffettuata}}}};
        // Commands are found later by these object names. The Own action runs its lambda, so
        // cmdConta raises own by one.
        f.commands = {{"cmdNuovo", QStringLiteral("Nuovo"), "nuova", CardAction::New},
                      {"cmdDuplica", QStringLiteral("Duplica"), "duplica", CardAction::Duplicate},
                      {"cmdSalva", QStringLiteral("Salva"), "salva", CardAction::Save},
                      {"cmdStampa", QStringLiteral("Stampa"), "stampa", CardAction::Print},
                      {"cmdConta", QStringLiteral("Conta"), "conta", CardAction::Own, [this] { ++own; }},
                      {"cmdGuida", QStringLiteral("Guida"), "guida", CardAction::Help},
                      {"cmdEsci", QStringLiteral("Esci"), "esci", CardAction::Exit}};
        f.helpTitle = QStringLiteral("Prova.");
        f.helpParagraphs = {QStringLiteral("uno"), QStringLiteral("due")};
        f.sheetTitle = QStringLiteral("SCHEDA PROVA");
        // The sheet joins values into one cell: Giorno "05", "/" and Anno "2024" print as
        // "05/2024", and the yes flag prints as "Sì".
        f.sheet = {{QStringLiteral("Data:"), {Field("Giorno"), Text(QStringLiteral("/")), Field("Anno")}},
                   {QStringLiteral("Effettuata:"), {Field("Effettuata")}}};
        // The frame is built last, because the bindings, rules and sections point at widgets that
        // must already exist.
        frame = new CardFrame(panContainer, std::move(f));
    }

    QWidget* panAvvio;
    QWidget* panContainer;
    QLabel* lblFile;
    QLabel* lblAnno;
    QComboBox* txtGiorno;
    QComboBox* txtOre;
    QLineEdit* txtCosto;
    QLineEdit* txtTarga;
    QLineEdit* txtMarca;
    QComboBox* cboUso;
    QCheckBox* chkEffettuata;
    CardFrame* frame;
    int loads = 0;
    int own = 0;
    // By default the hook lets every save go ahead.
    std::function<bool()> beforeSave = [] { return true; };
};

class CardFrameTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        w = new YearCard;
        // SetUp points the card at the 2024 archive and runs New card, so each test starts from an
        // empty card with its defaults.
        w->lblFile->setText(DeadlineArchivePath(QStringLiteral("2024")));
        w->lblAnno->setText(QStringLiteral("2024"));
        w->show();
        QApplication::setActiveWindow(w);
        // Waiting for activation lets focus changes and typed keys reach the widgets.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        w->frame->run(CardAction::New);
    }
    void TearDown() override
    {
        delete w;
        ProgramFixture::TearDown();
    }
    void click(const char* command) { QTest::mouseClick(w->frame->command(command), Qt::LeftButton); }
    // Opens the same 2024.sca file with the deadline layout, to read back what the window saved.
    CardArchive archive() const { return CardArchive(QStringLiteral("2024.sca"), ScadenzaLayout()); }
    void fill()
    {
        w->txtGiorno->setEditText(QStringLiteral("05"));
        w->txtMarca->setText(QStringLiteral("Fiat"));
        // Index 2 is "Gasolio" in the list {"", "Benzina", "Gasolio"}.
        w->cboUso->setCurrentIndex(2);
        w->chkEffettuata->setChecked(true);
    }

    YearCard* w = nullptr;
};

TEST_F(CardFrameTest, ACardBuiltFromTablesSavesLoadsAndKeepsWhatNewCardMustKeep)
{
    EXPECT_EQ(w->frame->panInfo->text(), CardFrame::kStartHint);
    // Building the frame registered it under the mode "prova".
    EXPECT_EQ(CardForMode(QStringLiteral("prova")), w->frame->card());
    fill();
    click("cmdSalva");
    ASSERT_EQ(archive().count(), 1);
    const CardRecord r = archive().read(1);
    // Note is not bound to any widget, yet the record holds it as an empty string.
    const std::pair<const char*, QString> stored[] = {
        {"Giorno", "05"}, {"Anno", "2024"}, {"OreApp", "00"}, {"Marca", "Fiat"},
        {"Alimentazione", "Gasolio"}, {"Costo", "0,00"}, {"Effettuata", kFlagYes}, {"Note", ""}};
    for (const auto& [field, value] : stored) EXPECT_EQ(r.value(QLatin1String(field)), value) << field;
    EXPECT_EQ(w->frame->lblPosizione->text(), "1");

    click("cmdNuovo");
    EXPECT_EQ(w->lblAnno->text(), "2024");
    EXPECT_EQ(w->txtOre->currentText(), "00");
    EXPECT_EQ(w->cboUso->currentText(), "");
    EXPECT_FALSE(w->chkEffettuata->isChecked());
    EXPECT_EQ(w->frame->lblPosizione->text(), "");

    // A year set by hand must be replaced by the loaded record's 2024, and afterLoad must run
    // exactly once.
    w->lblAnno->setText(QStringLiteral("1999"));
    const int before = w->loads;
    click("cmdUltimo");
    EXPECT_EQ(w->loads, before + 1);
    EXPECT_EQ(w->lblAnno->text(), "2024");
    EXPECT_EQ(w->cboUso->currentText(), "Gasolio");
    EXPECT_EQ(w->frame->sheet().rows,
              (QList<QPair<QString, QString>>{{"Data:", "05/2024"}, {"Effettuata:", QString::fromUtf8("Sì")}}));

    click("cmdConta");
    EXPECT_EQ(w->own, 1);
    // An unknown command name throws instead of returning null.
    EXPECT_THROW(w->frame->command("cmdNessuno"), std::logic_error);
}

TEST_F(CardFrameTest, HooksCanStopTheSaveAndArchiveFailuresInThemGiveTheAccessBox)
{
    fill();
    // A hook returning false stops the save with no message. An ArchiveError thrown inside the
    // hook, or a path that is only a file name, gives the access error box.
    const struct {
        const char* name;
        std::function<bool()> hook;
        std::vector<ShownMessage> shown;
    } cases[] = {
        {"stops quietly", [] { return false; }, {}},
        {"fails", []() -> bool { throw ArchiveError("x"); }, {{Msg::Kind::Error, kAccessError}}},
        {"a file that is no full path",
         [this] {
             w->lblFile->setText(QStringLiteral("FilePath"));
             return true;
         },
         {{Msg::Kind::Error, kAccessError}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        w->beforeSave = c.hook;
        click("cmdSalva");
        ASSERT_EQ(messages.size(), c.shown.size());
        for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(messages[i].text, c.shown[i].text);
        // The position stays empty, so nothing was saved.
        EXPECT_EQ(w->frame->lblPosizione->text(), "");
    }
    // None of the three cases created a file, under either path.
    EXPECT_FALSE(QFile::exists(filePath(QStringLiteral("2024.sca"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("FilePath")));

    // The required fields come first: the hook does not run for an incomplete card.
    bool ran = false;
    // The assignment both records the call and returns true.
    w->beforeSave = [&] { return ran = true; };
    w->txtMarca->clear();
    click("cmdSalva");
    EXPECT_FALSE(ran);
}

TEST_F(CardFrameTest, DuplicateRunsItsHookOnlyWhenTheArchiveIsReachable)
{
    fill();
    w->lblFile->setText(DeadlineArchivePath(QStringLiteral("2024")));
    click("cmdSalva");
    // With an empty path, Duplicate cannot reach the archive. It shows the access error and leaves
    // the day as it was.
    w->lblFile->setText(QString());
    click("cmdDuplica");
    EXPECT_EQ(w->txtGiorno->currentText(), "05");
    EXPECT_EQ(messages.back().text, kAccessError);

    click("cmdUltimo");  // the position was emptied: load the card again
    w->lblFile->setText(DeadlineArchivePath(QStringLiteral("2024")));
    click("cmdUltimo");
    click("cmdDuplica");
    // Once the archive is reachable, Duplicate clears only the day, keeps the other fields and
    // reports kDuplicateReady.
    EXPECT_EQ(w->txtGiorno->currentText(), "");
    EXPECT_EQ(w->txtMarca->text(), "Fiat");
    EXPECT_EQ(messages.back().text, CardWindow::kDuplicateReady);
}

TEST_F(CardFrameTest, FieldRulesByTable)
{
    const struct {
        QWidget* field;
        const char* typed;
        QString shown;
    } cases[] = {
        {w->txtGiorno, "12ab", ""},          // pick only: nothing typed arrives
        {w->txtTarga, " ab 12 ", " AB 12 "},  // upper-cased, blanks kept
        {w->txtCosto, "1a2,5", "12,5"},       // money keys
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each field is emptied first, so only the typed keys decide the result.
        SetFieldText(c.field, QString());
        c.field->setFocus();
        QTest::keyClicks(c.field, QLatin1String(c.typed));
        EXPECT_EQ(FieldText(c.field), c.shown);
    }
    // The editing keys still reach a pick-only combo.
    w->txtGiorno->setEditText(QStringLiteral("07"));
    w->txtGiorno->setFocus();
    QTest::keyClick(w->txtGiorno, Qt::Key_End);
    QTest::keyClick(w->txtGiorno, Qt::Key_Backspace);
    EXPECT_EQ(w->txtGiorno->currentText(), "0");
}

TEST_F(CardFrameTest, ExitRulesRunOnlyWhenTheFocusReallyMoves)
{
    w->txtCosto->setFocus();
    w->txtCosto->setText(QStringLiteral("3,14159"));
    // Another window taking the focus is no exit.
    QDialog other;
    other.show();
    QApplication::setActiveWindow(&other);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(w->txtCosto->text(), "3,14159");
    other.hide();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    // Return moves to the next field: a real exit.
    w->txtCosto->setFocus();
    // Return moves to the next field, a real exit, so the money rule rounds the text.
    QTest::keyClick(w->txtCosto, Qt::Key_Return);
    EXPECT_EQ(w->txtCosto->text(), "3,1416");

    // Opening a combo's own list is no exit; leaving the combo for another field is.
    w->txtGiorno->setEditText(QStringLiteral("32"));
    w->txtGiorno->setFocus();
    // Opening the combo's own list is not an exit, so "32" survives.
    w->txtGiorno->showPopup();
    QApplication::processEvents();
    EXPECT_EQ(w->txtGiorno->currentText(), "32");
    w->txtGiorno->hidePopup();
    QApplication::processEvents();
    w->txtGiorno->setFocus();
    // A Tab move to another field is an exit; "32" is not in 01 to 31, so the pick rule clears it.
    w->txtMarca->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->txtGiorno->currentText(), "");
}

TEST_F(CardFrameTest, ComboSelectionClearsWithoutLosingText)
{
    // Index 4 is "05"; clearing drops the selection to -1 but keeps the text.
    w->txtGiorno->setCurrentIndex(4);
    w->txtGiorno->setEditText(QStringLiteral("05"));
    ClearComboSelection(w->txtGiorno);
    EXPECT_EQ(w->txtGiorno->currentIndex(), -1);
    EXPECT_EQ(w->txtGiorno->currentText(), "05");

    // Items added later select nothing and keep the text.
    auto* c = CardCombo(w, "txtNuovo");
    EXPECT_EQ(c->currentIndex(), -1);
    c->setEditText(QStringLiteral("X"));
    AddComboItems(c, {QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(c->currentIndex(), -1);
    EXPECT_EQ(c->currentText(), "X");
    // The province combo is checked to hold 112 entries.
    EXPECT_EQ(ProvinceCombo(w, "txtProv")->count(), 112);
}
}  // namespace
