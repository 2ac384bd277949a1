#pragma once
#include <QString>
#include <functional>

// Message boxes. Warning, information and error show OK and Cancel and their answer is ignored;
// confirm shows Yes and No and is false only for No; plain shows one OK.
namespace Msg {
enum class Kind { Warning, Information, Error, Confirmation, Plain };

void warning(const QString& text);
void information(const QString& text);
void error(const QString& text);
bool confirm(const QString& text);
void plain(const QString& text);
// Shows a box of the given kind (a confirmation returns its answer, the others true).
bool show(Kind kind, const QString& text);

// Test seam: the handler, when set, replaces the box; it gets the kind and the exact text and
// returns the answer (true = Yes/OK).
void setHandler(std::function<bool(Kind, const QString&)> handler);
}  // namespace Msg
