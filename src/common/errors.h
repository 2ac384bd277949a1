#pragma once
#include <stdexcept>

// The base of the program's own failures (archive, number text, spreadsheet, password store).
// Window handlers catch these and nothing else, so a programming fault such as an unknown field
// name still fails loudly.
class ProgramError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
