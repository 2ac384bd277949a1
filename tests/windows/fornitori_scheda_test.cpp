/*
 * Checks the supplier card's printable sheet and its three outputs: PDF export, printing and print
 * preview. typeCard fills every line edit with a value of its own and records in values what the
 * sheet should show, trimmed; expectedValue turns the recall box into Sì or No. The sheet must
 * list its 24 rows in kRows order; the PDF is read back both as raw bytes and as text, and dialogs
 * are answered through setModalHandler so that print and preview land in PDF files the test reads.
 */
#include "PdfRead.h"
#include "SupplierWindowFixture.h"
#include "TestSupport.h"
#include "Unwritable.h"
#include "common/ui/Modal.h"
#include "suppliers/Fornitori.h"
#include "suppliers/SchedaFornitore.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>

namespace {

const QString kDone = QString::fromUtf8(
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
// Text shown when the PDF file cannot be written.
const QString kFailed = QString::fromUtf8(
    "Attenzione: il sistema non permette di esportare la scheda in PDF.\n\r\n\r"
    "Accertarsi che il file non sia già aperto.");

// The sheet's rows: caption and the control whose value it prints.
const struct { const char* caption; const char* control; } kRows[] = {
    {"Denominazione Ditta:", "txtDitta"},
    {"Titolare o responsabile:", "txtTitolare"},
    {"Recapito preferenziale:", "txtRecapito"},
    {"Indirizzo:", "txtIndirizzoRes"},
    {"Città:", "txtComuneRes"},
    {"Provincia:", "txtProvRes"},
    {"CAP:", "txtCapRes"},
    {"Modalità pagamento:", "txtPagamento"},
    {"Tel. casa:", "txtTelCasa"},
    {"Tel. ufficio:", "txtTelUff"},
    {"Tel. cellulare:", "txtTelCel"},
    {"Fax:", "txtFax"},
    {"E-mail:", "txtEmail"},
    {"Codice fiscale:", "txtCodFisc"},
    {"Partita IVA:", "txtPartitaIva"},
    {"Carta di credito n.", "txtCarta"},
    {"Scadenza carta di credito:", "txtScadeCarta"},
    {"IBAN:", "txtIban"},
    {"Articoli forniti:", "txtArticoli"},
    {"Offerte e sconti:", "txtOfferte"},
    {"Modalità di ordine merce:", "txtOrdine"},
    {"Questioni in sospeso:", "txtQuestioni"},
    {"Da ricontattare:", "chkRicontatta"},
    {"Note:", "txtNote"},
};

// Fixture that fills the shown card and remembers, per control name, the value the sheet must
// print.
class SupplierSheet : public SupplierWindowFixture {
protected:
    // Types a card without saving it: every field gets a value of its own, with blanks around
    // it where its maximum length leaves room.
    void typeCard()
    {
        // Walks the sheet's rows so every printed line edit gets a value.
        for (const auto& r : kRows) {
            const QString name = QString::fromLatin1(r.control);
            auto* e = w->findChild<QLineEdit*>(name);
            // The province combo and the check box are not line edits; they are set after the
            // loop.
            if (!e) continue;
            QString core = name.mid(3) + " value";
            // If the value with its three blanks would not fit, the control name is cut to the
            // limit and typed without blanks: txtCapRes with limit 5 gets CapRe, while txtCodFisc
            // with limit 16 just fits "  CodFisc value ".
            if (e->maxLength() < core.size() + 3) {
                core = name.mid(3).left(e->maxLength());
                e->setText(core);
            } else {
                e->setText("  " + core + " ");
            }
            // The stored expectation is the value without its blanks.
            values[name] = core;
        }
        w->txtProvRes->setEditText(QStringLiteral("FO"));
        values["txtProvRes"] = "FO";
        // The company name gets an accented value so the sheet and PDF show a non-ASCII character.
        w->txtDitta->setText(QString::fromUtf8("  Ricambi Forlì srl  "));
        values["txtDitta"] = QString::fromUtf8("Ricambi Forlì srl");
        w->chkRicontatta->setChecked(true);
    }
    QString expectedValue(const QString& control) const
    {
        // The box prints as one of two words, depending on its state at the time of the call.
        if (control == "chkRicontatta") return w->chkRicontatta->isChecked() ? QString::fromUtf8("Sì") : "No";
        return values.value(control);
    }
    QMap<QString, QString> values;
};

}  // namespace

// Checks every caption and value of the sheet, once with the box checked and once cleared.
TEST_F(SupplierSheet, RowsFollowTheCardSectionsWithTheValuesAsShownTrimmed)
{
    typeCard();
    for (bool recontact : {true, false}) {
        w->chkRicontatta->setChecked(recontact);
        const CardSheet sheet = SupplierCardSheet(*w);
        EXPECT_EQ(sheet.title, "SCHEDA ANAGRAFICA FORNITORE");
        ASSERT_EQ(sheet.rows.size(), 24);
        for (int i = 0; i < 24; ++i) {
            EXPECT_EQ(sheet.rows[i].first, QString::fromUtf8(kRows[i].caption)) << "row " << i + 1;
            EXPECT_EQ(sheet.rows[i].second, expectedValue(kRows[i].control)) << "row " << i + 1;
        }
    }
}

TEST_F(SupplierSheet, PdfCommandWritesTheShownCardAndOpensItUnlessNo)
{
    typeCard();
    // The first confirmation is answered no and the second yes, so only the second export opens
    // the file.
    answers = {false, true};
    w->cmdPDFClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Confirmation);
    EXPECT_EQ(messages[0].text, kDone);
    EXPECT_TRUE(opened.isEmpty());

    const QByteArray pdf = readFile("Fornitore.pdf");
    // Document information entries that the export writes into the PDF.
    for (const char* entry : {"/Title (Scheda informativa)", "/Subject (Scheda informativa)",
                              "/Author (Drellan)", "/Creator (Drellan)"})
        EXPECT_TRUE(pdf.contains(entry)) << entry;
    // No embedded font file and no stream filter, so the page text sits in the file uncompressed.
    EXPECT_FALSE(pdf.contains("/FontFile"));
    EXPECT_FALSE(pdf.contains("/Filter"));
    const QString text = PdfText(filePath("Fornitore.pdf"));
    for (const QString& s : {QString("SCHEDA ANAGRAFICA FORNITORE"), QString::fromUtf8("Ricambi Forlì srl"),
                             QString("Articoli value"), QString::fromUtf8("Da ricontattare:"),
                             QString::fromUtf8("Sì"), QString("Stampa eseguita in data 05/03/2024 alle ore 10:20:30")})
        EXPECT_TRUE(text.contains(s)) << qPrintable(s) << "\n" << qPrintable(text);
    // Export never saves the card to the archive.
    EXPECT_TRUE(readFile("Fornitori.pro").isEmpty()) << "nothing was saved";

    w->txtNote->setText("seconda stampa");
    w->cmdPDFClick();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(opened, QStringList{"\"" + filePath("Fornitore.pdf") + "\""});
    // The second export replaced the file with the edited note.
    EXPECT_TRUE(PdfText(filePath("Fornitore.pdf")).contains("seconda stampa"));
}

TEST_F(SupplierSheet, PdfThatCannotReplaceTheOldFileGivesTheErrorAndAsksNothing)
{
    // An existing file that cannot be replaced must come through the failed export unchanged.
    const QByteArray old = "%PDF-1.3 the sheet another program holds";
    writeFile("Fornitore.pdf", old);
    Unwritable lock(filePath("Fornitore.pdf"));
    // Skipped where the process can replace the file regardless.
    if (!lock.ok()) GTEST_SKIP() << "the system lets this process replace any file";
    typeCard();
    w->cmdPDFClick();
    ASSERT_EQ(messages.size(), 1u);
    // The failure is a plain message, and no open question follows it.
    EXPECT_EQ(messages[0].kind, Msg::Kind::Plain);
    EXPECT_EQ(messages[0].text, kFailed);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(readFile("Fornitore.pdf"), old);
}

TEST_F(SupplierSheet, PrintAndPreviewCommandsPrintTheShownCard)
{
    typeCard();
    const QString printed = filePath("stampa.pdf");
    const QString previewed = filePath("anteprima.pdf");
    int previewPages = -1;
    setModalHandler([&](QDialog* d) {
        if (auto* dialog = qobject_cast<QPrintDialog*>(d)) {
            // The print dialog is accepted with its output sent to printed.
            AcceptPrintingToPdf(dialog, printed);
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(d)) {
            auto* view = preview->findChild<QPrintPreviewWidget*>();
            ASSERT_NE(view, nullptr);
            // updatePreview lays out the pages before pageCount is read; the preview's printer
            // then writes the same pages to previewed.
            view->updatePreview();
            previewPages = view->pageCount();
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(previewed);
            view->print();
            preview->close();
        } else {
            ADD_FAILURE() << "unexpected window";
        }
    });
    w->cmdStampaClick();
    w->cmdAnteprimaClick();
    // The whole sheet fits on a single page.
    EXPECT_EQ(previewPages, 1);
    // Neither command shows a message.
    EXPECT_TRUE(messages.empty());
    for (const QString& file : {printed, previewed}) {
        const QString text = PdfText(file);
        EXPECT_TRUE(text.contains("SCHEDA ANAGRAFICA FORNITORE")) << qPrintable(file);
        EXPECT_TRUE(text.contains(QString::fromUtf8("Ricambi Forlì srl"))) << qPrintable(file);
        EXPECT_TRUE(text.contains("Note value")) << qPrintable(file);
    }
}
