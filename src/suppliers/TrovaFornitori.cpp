/*
 * Sets up the shared list window as a supplier search over the supplier archive, and sends a
 * chosen card on according to the caller mode. Setup fills a ListWindowSetup for each window. It
 * has ten search criteria, each pairing a field widget and its label with a record field. It also
 * points the line format at the same static format that Line uses, so the list and every caller of
 * Line format a card the same way.
 */
#include "suppliers/TrovaFornitori.h"
#include "common/listline.h"
#include "common/record.h"
#include "common/text.h"
#include "common/ui/CardRegistry.h"

namespace {
QString UltimaChiave;

const ListLineFormat& SupplierLine()
{
    // Built once, on the first call, and shared by Setup and Line. Ditta, Titolare and Recapito
    // are given widths 30, 30 and 20 with fixed separators between them, and Note comes last.
    static const ListLineFormat format(FornitoreLayout(),
        {LineColumn("Ditta", 30), LineSeparator(QStringLiteral("  ")), LineColumn("Titolare", 30),
         LineSeparator(QStringLiteral("  Tel. ")), LineColumn("Recapito", 20), LineSeparator(QStringLiteral("  ")),
         LineLast("Note")});
    return format;
}

ListWindowSetup Setup()
{
    ListWindowSetup s;
    s.caption = QStringLiteral(" Trova Fornitori in archivio");
    s.archive = SupplierArchive();
    // The search key lives at file scope, so it outlives any one window.
    s.findKey = &UltimaChiave;
    s.printTitle = QStringLiteral("Riepilogo Fornitori");
    s.criteria = {
        {"txtDitta", QStringLiteral("Denominazione Ditta:"), "Ditta"},
        {"txtTitolare", QStringLiteral("Titolare o responsabile:"), "Titolare"},
        {"txtPartitaIva", QStringLiteral("Partita IVA:"), "NumeroPartitaIva"},
        {"txtCodFisc", QStringLiteral("Codice fiscale:"), "CodiceFiscale"},
        {"txtIndirizzoRes", QStringLiteral("Via / Piazza e numero civico:"), "IndirizzoRes"},
        {"txtComuneRes", QStringLiteral("Città:"), "ComuneRes"},
        {"txtArticoli", QStringLiteral("Articoli forniti:"), "Articoli"},
        {"txtOfferte", QStringLiteral("Offerte e sconti:"), "Offerte"},
        {"txtQuestioni", QStringLiteral("Questioni in sospeso:"), "Questioni"},
        {"txtNote", QStringLiteral("Note:"), "Note"},
    };
    s.callerMode = true;
    s.line = &SupplierLine();
    s.countLabel = QStringLiteral("Il presente riepilogo contiene %1 schede.");
    return s;
}

}  // namespace

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget* parent) : ListWindow(Setup(), parent)
{
    setObjectName(QStringLiteral("frmTrovaFornitori"));
}

QString TfrmTrovaFornitori::Line(const CardRecord& r) { return SupplierLine().build(r); }


void TfrmTrovaFornitori::pick(const QString& mode, const CardRecord& r, int number)
{
    // Modes are compared exactly, without trimming, and only the supplier card receives the
    // number.
    if (mode == QLatin1String("fornitori"))
        LoadCardByMode(mode, r, number);
    else if (mode == QLatin1String("magazzino"))
        PickSupplierIntoArticle(r);
}

void PickSupplierIntoArticle(const CardRecord& r)
{
    const QString mode = QStringLiteral("magazzino");
    WriteCardField(mode, "Fornitore", Trim(r.value(QStringLiteral("Ditta"))));
    WriteCardField(mode, "Recapiti", Trim(r.value(QStringLiteral("Recapito"))));
    WriteCardField(mode, "Ordine", Trim(r.value(QStringLiteral("Ordine"))));
}
