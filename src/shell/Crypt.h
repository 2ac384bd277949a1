#pragma once
#include <QString>
#include <cstdint>
#include "common/errors.h"

// The three values that define the scrambler. The store written at set-up and the program must
// share them: changing any of them makes every existing store unreadable.
struct TCryptKeys {
    static constexpr std::uint16_t InitialKey = 0xA37E;
    static constexpr std::uint16_t Multiplier = 0x6D2B;
    static constexpr std::uint16_t Addend = 0x3C91;
};

// A stored form holding a pair of digits that is not a hexadecimal number.
class CryptConversionError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

// Turns a password into its stored form (two upper-case hex digits per character) and back.
// Only the low 8 bits of each character are kept.
class TCrypt {
public:
    TCrypt() = delete;
    static QString Encripta(const QString& text);
    // A last, odd digit is ignored; throws CryptConversionError when a pair is not hexadecimal.
    static QString Desencripta(const QString& stored);
};
