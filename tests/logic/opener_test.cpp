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
