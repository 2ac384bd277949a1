/*
 * Supplies the help of the deadline window as a title and a list of paragraphs and registers them
 * as entry 0 of the Deadlines chapter. The registration runs while static objects are initialized,
 * before any window asks for help, and the reference it returns is kept only for that effect. Both
 * functions build new values on each call, so the registered copy and later calls give the same
 * text.
 */
#include "common/HelpTexts.h"
#include "deadlines/Scadenzario.h"
#include <QStringList>

// The title, with its final full stop, heads the help that imgGuida and cmdGuida show.
QString ScadenzarioHelpTitle() { return QStringLiteral("Scadenzario Manutenzioni."); }

QStringList ScadenzarioHelpParagraphs()
{
    return {
        QStringLiteral("Lo Scadenzario tiene sotto controllo le scadenze giornaliere, mensili o annuali e gli "
                       "appuntamenti dei veicoli da revisionare o riparare, e avvisa quando la data si avvicina: "
                       "manutenzioni ordinarie o straordinarie, pagamenti del bollo auto o qualsiasi appuntamento "
                       "con i clienti dell'officina."),
        QStringLiteral("Nella schermata dell'anno il comando Nuovo prepara una nuova scheda; ogni scheda richiede "
                       "almeno la data e l'ora, i giorni di preavviso, il tipo di manutenzione e i dati del veicolo."),
        QStringLiteral("Per le scadenze che si ripetono durante l'anno, dopo aver salvato la prima scheda il comando "
                       "Duplica riporta tutti i dati tranne la data e l'ora in una nuova scheda: basta indicare "
                       "giorno, mese e ora e premere Salva."),
        QStringLiteral("I dati del cliente (nome, codice fiscale, recapito preferenziale) e quelli del veicolo (tipo, "
                       "marca, modello, colore, alimentazione, targa) si possono importare dall'archivio della Flotta "
                       "Automezzi con il comando Importa dati."),
        QStringLiteral("Ogni scadenza ha i suoi giorni di preavviso: all'apertura della finestra gli appuntamenti "
                       "imminenti sono segnalati da un messaggio e da un suono, e il pulsante OK ne mostra l'elenco; "
                       "il calendario richiama le scadenze del giorno o del mese scelto."),
        QStringLiteral("La casella Appuntamento da confermare annota che l'appuntamento attende la conferma del "
                       "cliente; il comando Da confermare elenca i veicoli con appuntamenti in sospeso, con il nome e "
                       "il recapito telefonico di ogni cliente."),
        QStringLiteral("Ogni volta che la manutenzione di un veicolo \u00E8 stata eseguita, spuntare Manutenzione "
                       "effettuata e salvare; il comando Da effettuare elenca tutte le manutenzioni non ancora "
                       "eseguite, scadute o no: scrivendo la targa nel campo di ricerca, premendo Trova e facendo "
                       "doppio clic sulla riga evidenziata si richiama la scheda da aggiornare."),
        QStringLiteral("Per uno stesso giorno si possono registrare quante scadenze si vuole; sono mostrate in ordine "
                       "di data e ora, qualunque sia l'ordine di inserimento. Il comando Effettuate mostra lo storico "
                       "delle manutenzioni eseguite, per stampare tutti gli interventi sui veicoli dei clienti."),
        QStringLiteral("La ricerca avanzata combina pi\u00F9 criteri, per esempio le scadenze di un mese per un certo "
                       "veicolo o cliente."),
        QStringLiteral("Il comando Esporta archivio trasferisce tutte le scadenze dell'archivio in un foglio di lavoro "
                       "in formato .XLS, che pu\u00F2 essere aperto da qualsiasi programma in grado di leggere quel "
                       "formato (per esempio Open Office o Microsoft Office)."),
    };
}

// The deadline window shows this text from both of its help commands.
[[maybe_unused]] static const HelpText& kScadenzarioHelp =
    RegisterHelp(GuideChapter::Deadlines, 0, ScadenzarioHelpTitle(), ScadenzarioHelpParagraphs());
