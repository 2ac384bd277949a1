#pragma once

// Editing rules of a card field, combined with |.
namespace FieldRule {
enum : unsigned {
    None = 0,
    Digits = 1 << 0,          // key filter: digits, Backspace, Delete, Left, Right
    Money = 1 << 1,           // the digit filter that also lets "," pass
    TrimOnRelease = 1 << 2,   // every key release trims the text
    UpperOnRelease = 1 << 3,  // ... and upper-cases a-z
    TrimOnExit = 1 << 4,      // leaving the field trims the text
    UpperOnExit = 1 << 5,     // ... and upper-cases a-z
    UpperNoTrimOnRelease = 1 << 6,  // every key release upper-cases a-z, blanks stay
    UpperNoTrimOnExit = 1 << 7,     // leaving the field upper-cases a-z, blanks stay
    PickOnly = 1 << 8,        // key filter of a combo edit whose value comes from its list: no
                              // characters; Backspace, Delete, Left, Right, Tab, Up, Down, F4,
                              // Alt+Down and the keys that insert nothing pass
};
}
