/*
 * Holds the exact texts the article card window shows in its message boxes, as inline constants,
 * so every test that includes the header shares one copy of each and compares against the wording
 * the user sees.
 */
#pragma once
#include <QString>

// The article card's messages, as the user reads them.
namespace ArticleMessages {
inline const QString kInserted = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
// Each text is compared whole, so its line-break characters are part of what a test expects.
inline const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
inline const QString kCalcola = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA prima di premere il "
    "pulsante Calcola.");
inline const QString kScorpora = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di "
    "premere il pulsante Scorpora.");
inline const QString kValore = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e la giacenza prima di premere il "
    "pulsante Calcola valore.");
}  // namespace ArticleMessages
