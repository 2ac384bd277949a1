/*
 * Validates Italian VAT numbers: CheckPIVA tests the check digit of an 11-digit number, and once
 * it passes, the dialog names the VAT office from three of its digits through the UfficiIVA table.
 * OpenPartitaIvaCheck fills the dialog with the trimmed number and runs it modally, so the dialog
 * lives only for that call.
 */
#include "validators/PartitaIva.h"
#include "common/text.h"
#include "common/ui/Modal.h"
#include <QLineEdit>

// Rows are searched in order by exact code; codes jump from 102 to 120, and the last two rows
// repeat the office names of 101 and 102 under new codes.
const std::array<UfficioIVA, 104> UfficiIVA = {{
    {"001", "Torino"},
    {"002", "Vercelli"},
    {"003", "Novara"},
    {"004", "Cuneo"},
    {"005", "Asti"},
    {"006", "Alessandria"},
    {"007", "Aosta"},
    {"008", "Imperia"},
    {"009", "Savona"},
    {"010", "Genova 1"},
    {"011", "La Spezia"},
    {"012", "Varese"},
    {"013", "Como"},
    {"014", "Sondrio"},
    {"015", "Milano 1"},
    {"016", "Bergamo"},
    {"017", "Brescia 1"},
    {"018", "Pavia"},
    {"019", "Cremona"},
    {"020", "Mantova"},
    {"021", "Bolzano"},
    {"022", "Trento"},
    {"023", "Verona"},
    {"024", "Vicenza"},
    {"025", "Belluno"},
    {"026", "Treviso"},
    {"027", "Venezia"},
    {"028", "Padova"},
    {"029", "Rovigo"},
    {"030", "Udine"},
    {"031", "Gorizia"},
    {"032", "Trieste"},
    {"033", "Piacenza"},
    {"034", "Parma"},
    {"035", "Reggio Emilia"},
    {"036", "Modena"},
    {"037", "Bologna 1"},
    {"038", "Ferrara"},
    {"039", "Ravenna"},
    {"040", "Forlì"},
    {"041", "Pesaro"},
    {"042", "Ancona"},
    {"043", "Macerata"},
    {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"},
    {"046", "Lucca"},
    {"047", "Pistoia"},
    {"048", "Firenze 1"},
    {"049", "Livorno"},
    {"050", "Pisa"},
    {"051", "Arezzo"},
    {"052", "Siena"},
    {"053", "Grosseto"},
    {"054", "Perugia"},
    {"055", "Terni"},
    {"056", "Viterbo"},
    {"057", "Rieti"},
    {"058", "Roma 1"},
    {"059", "Latina"},
    {"060", "Frosinone"},
    {"061", "Caserta"},
    {"062", "Benevento"},
    {"063", "Napoli 1"},
    {"064", "Avellino"},
    {"065", "Salerno"},
    {"066", "Aquila"},
    {"067", "Teramo"},
    {"068", "Pescara"},
    {"069", "Chieti"},
    {"070", "Campobasso"},
    {"071", "Foggia"},
    {"072", "Bari"},
    {"073", "Taranto"},
    {"074", "Brindisi"},
    {"075", "Lecce"},
    {"076", "Potenza"},
    {"077", "Matera"},
    {"078", "Cosenza"},
    {"079", "Catanzaro"},
    {"080", "Reggio Calabria"},
    {"081", "Trapani"},
    {"082", "Palermo"},
    {"083", "Messina"},
    {"084", "Agrigento"},
    {"085", "Caltanissetta"},
    {"086", "Enna"},
    {"087", "Catania"},
    {"088", "Ragusa"},
    {"089", "Siracusa"},
    {"090", "Sassari"},
    {"091", "Nuoro"},
    {"092", "Cagliari"},
    {"093", "Pordenone"},
    {"094", "Isernia"},
    {"095", "Oristano"},
    {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"},
    {"098", "Brescia 2"},
    {"099", "Chiavari (Genova 2)"},
    {"100", "Roma 2"},
    {"101", "Bologna 2"},
    {"102", "Napoli 2"},
    {"120", "Bologna 2"},
    {"121", "Napoli 2"},
}};

QString UfficioIVAText(const QString& code)
{
    // A linear scan returns the first row whose code equals the text exactly, so a code with
    // blanks or of another length finds nothing and yields an empty string.
    for (const UfficioIVA& row : UfficiIVA)
        if (code == QLatin1String(row.code)) return QString::fromUtf8(row.office);
    return QString();
}

bool CheckPIVA(const QString& s)
{
    // Anything but exactly 11 characters, or text that IsStrANumber rejects, fails before any
    // digit is read.
    if (s.size() != 11 || !IsStrANumber(s)) return false;
    int x = 0;
    // Digits at even indexes are added as they are; those at odd indexes are doubled and their two
    // digits summed. For 1234567890 this gives 25 + 22 = 47.
    for (int i = 0; i < 10; ++i) {
        const int digit = s[i].unicode() - u'0';
        if (i % 2 == 0) {
            x += digit;  // odd position
        } else {
            const int y = 2 * digit;
            x += y / 10 + y % 10;
        }
    }
    // The check digit is what brings the sum to a multiple of ten: 47 leaves 7, so the 11th digit
    // must be 3 and 12345678903 passes; a sum ending in 0 needs 0.
    int c = x % 10;
    if (c != 0) c = 10 - c;
    return s[10].unicode() - u'0' == c;
}

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent)
    : TCheckDialog({QStringLiteral(" Controllo partita IVA"), QSize(480, 254), QSize(421, 73),
                    QStringLiteral("Controllo partita IVA"),
                    QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                    "txtPartitaIva", 11, true, false},
                   parent),
      txtPartitaIva(entry())
{
    setObjectName(QStringLiteral("frmPartitaIva"));
}

void TfrmPartitaIva::btnControllaClick()
{
    const QString number = UpperCase(txtPartitaIva->text());
    // UpperCase leaves digits alone; this length test only tells a wrong length apart from a wrong
    // digit, since CheckPIVA repeats it.
    if (number.size() != 11) {
        warnAndStay(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
        return;
    }
    if (CheckPIVA(number)) {
        // The office code is read from the raw entry, not from number, taking three characters
        // from position 8 as MidStr counts it; an unknown code leaves the name empty.
        const QString office = UfficioIVAText(MidStr(txtPartitaIva->text(), 8, 3));
        verdict(true, QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                     "E' stato rilasciato dall'Ufficio IVA del Comune di ")
                          + office + QLatin1Char('.'));
    } else {
        verdict(false, QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                      "Non è quindi possibile fornire informazioni relative all'Ufficio IVA "
                                      "che lo ha rilasciato."));
    }
}

void OpenPartitaIvaCheck(QWidget* owner, const QString& number)
{
    TfrmPartitaIva dialog(owner);
    dialog.txtPartitaIva->setText(Trim(number));
    runModal(&dialog);
}
