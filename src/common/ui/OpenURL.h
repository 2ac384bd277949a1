#pragma once
#include <QString>
#include <functional>

// Hands a file, mail or web address to the desktop's opener. Callers wrap paths and mail
// addresses in double quotes; the opener gets the target as one argument, without a shell.
class TMisc {
public:
    TMisc() = delete;
    static void Open(const QString& target);
    // Test seam: the handler, when set, receives the target exactly as the caller composed it.
    static void setOpenHandler(std::function<void(const QString&)> handler);
    // The argument handed to the opener: the target without the caller's enclosing quotes.
    static QString OpenerArgument(const QString& target);
};

// The target of an e-mail command: "mailto:" and the address in double quotes. The address is
// percent-encoded (UTF-8) but for letters, digits and the characters an address may hold as they
// are, so whatever it holds ("?", "&", "#", blanks) stays part of the address and cannot add
// fields (an attachment, a body) to the message.
QString MailtoTarget(const QString& address);
