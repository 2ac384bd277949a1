// Any text through the card checks: fiscal code, VAT number, credit card and IBAN.
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIva.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Half the inputs as Windows-1252-like bytes, half as UTF-8 (any character the user types).
    const QString text = (size > 0 && data[0] & 1)
                             ? QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size))
                             : QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckCF(text);
    for (QChar c : text) IsFiscalCodeChar(c);
    if (CheckPIVA(text) && text.size() != 11) std::abort();
    UfficioIVAText(text);
    const int r = CheckCarta(text);
    CardFamily(r >= 1 && r <= 4 ? r : 1, text);
    ChangeAlpha(text);
    const int m = CalculateDigits(text);
    if (m < 0 || m > 96) std::abort();
    CheckIBAN(text);
    return 0;
}
