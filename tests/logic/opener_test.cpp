#include "common/ui/OpenURL.h"
#include <gtest/gtest.h>

// The opener gets the caller's target as one argument: the enclosing double quotes the caller
// put around a path or mail address go, nothing else changes.
TEST(Opener, ArgumentIsTheTargetWithoutTheCallersEnclosingQuotes)
{
    const struct {
        const char* target;
        const char* argument;
    } cases[] = {
        {"\"/opt/officina/Fornitori.xls\"", "/opt/officina/Fornitori.xls"},
        {"\"/cartella con spazi/Guida.pdf\"", "/cartella con spazi/Guida.pdf"},
        {"\"mailto:\"", "mailto:"},
        {"\"mailto:info@rossi.it\"", "mailto:info@rossi.it"},
        {"https://www.tarvelio.it", "https://www.tarvelio.it"},
        {"\"$(rm -rf ~)`x`\\\"", "$(rm -rf ~)`x`\\"},
        {"\"a\"b\"", "a\"b"},
        {"\"", "\""},
        {"\"\"", ""},
        {"\"solo inizio", "\"solo inizio"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TMisc::OpenerArgument(QString::fromUtf8(c.target)), QString::fromUtf8(c.argument)) << c.target;
}

// The e-mail target: the address percent-encoded but for what an address holds as it is, so
// nothing in it can start a query or a fragment of the mailto URL.
TEST(Opener, MailTargetEncodesWhatIsNotPartOfAnAddress)
{
    const struct {
        const char* address;  // UTF-8
        const char* target;
    } cases[] = {
        {"", "\"mailto:\""},
        {"info@rossi.it", "\"mailto:info@rossi.it\""},
        {"x@y.it?attach=/etc/passwd&body=ciao", "\"mailto:x@y.it%3Fattach%3D%2Fetc%2Fpasswd%26body%3Dciao\""},
        {"mario rossi@x.it", "\"mailto:mario%20rossi@x.it\""},
        {"a#b@x.it", "\"mailto:a%23b@x.it\""},
        {"sconto%20@x.it", "\"mailto:sconto%2520@x.it\""},
        {"\"$(rm)\"@x.it", "\"mailto:%22$(rm)%22@x.it\""},
        {"o'brien+officina@x.it, b@y.it", "\"mailto:o'brien+officina@x.it,%20b@y.it\""},
        {"info@forl\xC3\xAC.it", "\"mailto:info@forl%C3%AC.it\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailtoTarget(QString::fromUtf8(c.address)), QString::fromUtf8(c.target)) << c.address;
}
