#include "warehouse/PriceMath.h"
#include "common/numbers.h"
#include "common/text.h"
#include <cmath>

namespace {
const QString kZeroMoney = QStringLiteral("0,00");
const QString kZero = QStringLiteral("0");

void DefaultIfBlank(QString& text, const QString& value)
{
    if (Trim(text).isEmpty()) text = value;
}

bool Parse(const QString& text, double& value) { return ParseNumber(text, value) && std::isfinite(value); }

// A computed money value as the buttons write it: formatted, re-read, rounded to two decimals,
// completed to money text.
bool MoneyToTwoDecimals(double value, QString& out)
{
    if (!std::isfinite(value)) return false;
    QString text = FormatNumber(value);
    if (!Trim(text).isEmpty()) {
        double again = 0;
        if (!Parse(text, again)) return false;
        const double rounded = Rounder(again, 2);
        if (!std::isfinite(rounded)) return false;
        text = FormatNumber(rounded);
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
    if (Parse(t.prezzo, p) && Parse(t.percIva, a) && Parse(t.prezzoConIva, old)) {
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
        const double net = double(static_cast<long double>(g) * 100 / (100 + static_cast<long double>(a)));
        if (MoneyToTwoDecimals(net, result)) {
            t.prezzo = result;
            t.percIva = FormatNumber(a);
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

bool NormaliseStockAtSave(QString& giacenza, QString& sottoscorta)
{
    QString* fields[] = {&giacenza, &sottoscorta};
    QString rewritten[2];
    for (int i = 0; i < 2; ++i) {
        rewritten[i] = *fields[i];
        if (Trim(*fields[i]).isEmpty()) continue;
        double v = 0;
        if (!Parse(*fields[i], v)) return false;
        const double whole = Rounder(v, 0);
        if (!std::isfinite(whole)) return false;
        rewritten[i] = FormatNumber(whole);
    }
    giacenza = rewritten[0];
    sottoscorta = rewritten[1];
    return true;
}

bool StockTotal(QString& giacenza, QString& quantita, QString& totale, StockChange change)
{
    DefaultIfBlank(giacenza, kZero);
    DefaultIfBlank(quantita, kZero);
    DefaultIfBlank(totale, kZero);
    double s = 0, q = 0;
    if (Parse(giacenza, s) && Parse(quantita, q)) {
        if (change == StockChange::None) return true;
        const long double sum = change == StockChange::Add ? static_cast<long double>(s) + q
                                                           : static_cast<long double>(s) - q;
        if (std::isfinite(double(sum))) {
            totale = FormatNumber(double(sum));
            return true;
        }
    }
    giacenza = kZero;
    quantita = kZero;
    totale = kZero;
    return false;
}
