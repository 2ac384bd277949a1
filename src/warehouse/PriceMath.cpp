/*
 * Computes the card's price, VAT, stock-value and stock-count texts from field texts, so the
 * window can check a result before writing it. Each function defaults blank inputs, parses them,
 * computes in long double and, on success, writes the result back into its text struct. Money
 * results are rounded to two decimals and completed as money text. On failure the price functions
 * reset all three texts, CalcolaValore resets only what did not parse, and the whole-number
 * functions report a WholeFit state.
 */
#include "warehouse/PriceMath.h"
#include "common/numbers.h"
#include "common/text.h"
#include <cmath>

namespace {
const QString kZeroMoney = QStringLiteral("0,00");
const QString kZero = QStringLiteral("0");

// A blank text, or one without a digit, takes the value of an empty field.
void DefaultIfBlank(QString& text, const QString& value)
{
    if (IsBlankNumber(text)) text = value;
}

// An infinite or NaN reading counts as unparsable.
bool Parse(const QString& text, double& value) { return ParseNumber(text, value) && std::isfinite(value); }

// A computed money value as the buttons write it: formatted, re-read, rounded to two decimals,
// completed to money text.
bool MoneyToTwoDecimals(double value, QString& out)
{
    if (!std::isfinite(value)) return false;
    // A blank formatted text skips the rounding and goes straight to FixDecimals.
    QString text = PlainNumber(value);
    if (!Trim(text).isEmpty()) {
        double again = 0;
        if (!Parse(text, again)) return false;
        // A re-read value of 122.456, for example, is rounded to 122.46 before being formatted
        // again.
        const double rounded = Rounder(again, 2);
        if (!std::isfinite(rounded)) return false;
        text = PlainNumber(rounded);
    }
    out = FixDecimals(text);
    return true;
}

void ResetPrices(PriceTexts& t)
{
    t.prezzo = kZeroMoney;
    t.percIva = kZero;
    t.prezzoConIva = kZeroMoney;
}
}  // namespace

bool CalcolaPrezzoConIva(PriceTexts& t)
{
    DefaultIfBlank(t.prezzo, kZeroMoney);
    DefaultIfBlank(t.percIva, kZero);
    DefaultIfBlank(t.prezzoConIva, kZeroMoney);
    double p = 0, a = 0, old = 0;
    QString result;
    // The old price with VAT is parsed only to reject an unreadable field; its value is not used.
    if (Parse(t.prezzo, p) && Parse(t.percIva, a) && Parse(t.prezzoConIva, old)) {
        // Computed in long double and narrowed to double: price 100 and rate 22 give 22 and 122.
        const double vat = double(static_cast<long double>(p) * a / 100);
        const double gross = double(static_cast<long double>(p) + vat);
        if (MoneyToTwoDecimals(gross, result)) {
            t.prezzoConIva = result;
            return true;
        }
    }
    ResetPrices(t);
    return false;
}

bool ScorporaIva(PriceTexts& t)
{
    DefaultIfBlank(t.percIva, kZero);
    DefaultIfBlank(t.prezzoConIva, kZeroMoney);
    double a = 0, g = 0;
    QString result;
    if (Parse(t.percIva, a) && Parse(t.prezzoConIva, g)) {
        // The price is not read but rebuilt as g × 100 / (100 + a), so 122 at rate 22 gives 100. A
        // rate of -100 divides by zero, the result is not finite, and all three texts are reset.
        const double net = double(static_cast<long double>(g) * 100 / (100 + static_cast<long double>(a)));
        if (MoneyToTwoDecimals(net, result)) {
            t.prezzo = result;
            // The rate is rewritten in plain number form, as it was parsed.
            t.percIva = PlainNumber(a);
            return true;
        }
    }
    ResetPrices(t);
    return false;
}

bool CalcolaValore(StockValueTexts& t)
{
    DefaultIfBlank(t.costo, kZeroMoney);
    DefaultIfBlank(t.giacenza, kZero);
    DefaultIfBlank(t.valore, kZeroMoney);
    double c = 0, q = 0;
    const bool costOk = Parse(t.costo, c);
    const bool stockOk = Parse(t.giacenza, q);
    QString result;
    // Cost 2.5 times stock 4, for example, gives a value of 10.
    if (costOk && stockOk && MoneyToTwoDecimals(double(static_cast<long double>(c) * q), result)) {
        t.valore = result;
        return true;
    }
    // Only what does not parse is reset: a valid stock is never lost to a typo in the cost.
    if (!costOk) t.costo = kZeroMoney;
    if (!stockOk) t.giacenza = kZero;
    t.valore = kZeroMoney;
    return false;
}

WholeFit NormaliseWholeAtSave(QString& text, int capacity)
{
    // A blank text stays as it is and counts as fitting.
    if (IsBlankNumber(text)) return WholeFit::Ok;
    qint64 whole = 0;
    switch (ReadWhole(text, whole)) {
    case WholeRead::Ok:
        break;
    case WholeRead::NotANumber:
        return WholeFit::NotANumber;
    case WholeRead::TooLarge:
        return WholeFit::TooLarge;
    }
    // For capacity 3, a value read as 1000 has four digits and gives TooLong, leaving the text
    // unchanged.
    const QString written = QString::number(whole);
    if (written.size() > capacity) return WholeFit::TooLong;
    text = written;
    return WholeFit::Ok;
}

WholeFit StockTotal(QString& giacenza, QString& quantita, QString& totale, StockChange change, int capacity)
{
    // All work is on copies: the caller's texts change only on Ok, or are zeroed on NotANumber,
    // while TooLarge and TooLong leave them as they were.
    QString stock = giacenza, quantity = quantita, sum = totale;
    DefaultIfBlank(stock, kZero);
    DefaultIfBlank(quantity, kZero);
    DefaultIfBlank(sum, kZero);
    qint64 s = 0, q = 0, t = 0;
    WholeRead read = ReadWhole(stock, s);
    // The quantity is read only when the stock was read successfully.
    if (read == WholeRead::Ok) read = ReadWhole(quantity, q);
    if (read == WholeRead::TooLarge) return WholeFit::TooLarge;
    if (read == WholeRead::NotANumber) {
        giacenza = kZero;
        quantita = kZero;
        totale = kZero;
        return WholeFit::NotANumber;
    }
    // With StockChange::None the total keeps the text it came in with, after defaulting.
    if (change != StockChange::None) {
        const bool overflow = change == StockChange::Add ? __builtin_add_overflow(s, q, &t)
                                                         : __builtin_sub_overflow(s, q, &t);
        // Stock 5 and quantity 3 give 8 with Add and 2 with the other change; a result beyond the
        // qint64 range gives TooLarge.
        if (overflow) return WholeFit::TooLarge;
        sum = QString::number(t);
    }
    // The trimmed total must fit the caller's capacity.
    if (Trim(sum).size() > capacity) return WholeFit::TooLong;
    giacenza = stock;
    quantita = quantity;
    totale = sum;
    return WholeFit::Ok;
}
