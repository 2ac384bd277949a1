#include "suppliers/SchedaFornitore.h"
#include "common/text.h"
#include "suppliers/Fornitori.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

const QString kSchedaFornitoreTitolo = QStringLiteral("SCHEDA ANAGRAFICA FORNITORE");
const QString kSchedaFornitorePdf = QStringLiteral("Fornitore.pdf");

CardSheet SupplierCardSheet(const TfrmFornitori& w)
{
    // The rows follow the card's sections: the town before the province, VAT before the card.
    auto row = [](const char* caption, const QString& value) {
        return qMakePair(QString::fromUtf8(caption), Trim(value));
    };
    CardSheet s;
    s.title = kSchedaFornitoreTitolo;
    s.rows = {
        row("Denominazione Ditta:", w.txtDitta->text()),
        row("Titolare o responsabile:", w.txtTitolare->text()),
        row("Recapito preferenziale:", w.txtRecapito->text()),
        row("Indirizzo:", w.txtIndirizzoRes->text()),
        row("Città:", w.txtComuneRes->text()),
        row("Provincia:", w.txtProvRes->currentText()),
        row("CAP:", w.txtCapRes->text()),
        row("Modalità pagamento:", w.txtPagamento->text()),
        row("Tel. casa:", w.txtTelCasa->text()),
        row("Tel. ufficio:", w.txtTelUff->text()),
        row("Tel. cellulare:", w.txtTelCel->text()),
        row("Fax:", w.txtFax->text()),
        row("E-mail:", w.txtEmail->text()),
        row("Codice fiscale:", w.txtCodFisc->text()),
        row("Partita IVA:", w.txtPartitaIva->text()),
        row("Carta di credito n.", w.txtCarta->text()),
        row("Scadenza carta di credito:", w.txtScadeCarta->text()),
        row("IBAN:", w.txtIban->text()),
        row("Articoli forniti:", w.txtArticoli->text()),
        row("Offerte e sconti:", w.txtOfferte->text()),
        row("Modalità di ordine merce:", w.txtOrdine->text()),
        row("Questioni in sospeso:", w.txtQuestioni->text()),
        row("Da ricontattare:", w.chkRicontatta->isChecked() ? QString::fromUtf8("Sì") : QStringLiteral("No")),
        row("Note:", w.txtNote->text()),
    };
    return s;
}
