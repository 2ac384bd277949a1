#pragma once
#include "common/numbers.h"
#include <QString>

// The number work of the article card on the texts of its fields. Money text has a decimal
// comma and at least two decimals; whole-number text has no separator; neither has an exponent.
// A text without a digit (IsBlankNumber) takes the default of an empty one. Each computation
// returns false when its texts do not parse (or its result is not a finite number) and has
// then already made the resets its button makes; the window shows the message and moves the
// focus.

// The price fields: price without VAT, VAT rate, price with VAT.
struct PriceTexts {
    QString prezzo;
    QString percIva;
    QString prezzoConIva;
};

// "Calcola": price with VAT := price + price × rate / 100, rounded to two decimals. The old
// price with VAT is not used but must parse. On failure: "0,00", "0", "0,00".
bool CalcolaPrezzoConIva(PriceTexts& t);
// "Scorpora": price := price with VAT × 100 / (100 + rate), rounded to two decimals; the rate is
// rewritten as a number (022 becomes 22). On failure: "0,00", "0", "0,00".
bool ScorporaIva(PriceTexts& t);

// The stock value fields: cost, stock, value.
struct StockValueTexts {
    QString costo;
    QString giacenza;
    QString valore;
};

// "Calcola valore": value := cost × stock, rounded to two decimals. On failure the value
// becomes "0,00" and so does a cost, or "0" a stock, that does not parse; a field that parses
// keeps its text.
bool CalcolaValore(StockValueTexts& t);

// How a whole-number text reads for a card field that holds capacity characters.
enum class WholeFit {
    Ok,
    NotANumber,  // not written as a number (WholeRead::NotANumber)
    TooLarge,    // a number beyond 64 bits (WholeRead::TooLarge)
    TooLong,     // a whole number that the field would cut
};

// A whole-number field at save (stock, threshold): the text becomes its whole number, rounded
// exactly in 64 bits (ReadWhole); a blank one, or one without a digit (IsBlankNumber), stays for
// the save's defaults. The text changes only when the result is Ok.
WholeFit NormaliseWholeAtSave(QString& text, int capacity);

// The stock update dialog's total, in 64-bit whole numbers: texts without a digit become "0";
// each text is read as a whole number (ReadWhole); the total is stock + quantity when adding,
// stock - quantity when subtracting. NotANumber: all three become "0". TooLarge (a text or the
// total beyond 64 bits) or TooLong (a total longer than capacity characters): nothing changes.
enum class StockChange { Add, Subtract, None };
WholeFit StockTotal(QString& giacenza, QString& quantita, QString& totale, StockChange change, int capacity);
