// Text from outside the program shown in a message: control characters escaped, the rest kept.
#include "platform/printable.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintableText, ControlCharactersButTheLineBreakAreEscaped) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain name.RUG", "plain name.RUG"},
        {"two\nlines", "two\nlines"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"a\vb\fc\rd\te\bf\ag", "a\\x0bb\\x0cc\\x0dd\\x09e\\x08f\\x07g"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"del\x7f", "del\\x7f"},
        // UTF-8 stays, the C1 controls (CSI is U+009B) do not
        {"ma\xc3\xb1"
         "ana \xe2\x82\xac \xf0\x9f\xa7\xb6",
         "ma\xc3\xb1"
         "ana \xe2\x82\xac \xf0\x9f\xa7\xb6"},
        {"\xc2\x9b"
         "2J",
         "\\xc2\\x9b2J"},
        {"\xc2\xa0", "\xc2\xa0"},
        // bytes that are not UTF-8: a lone 8-bit CSI, a cut sequence, an overlong form, a surrogate
        {"\x9b"
         "2J",
         "\\x9b2J"},
        {"cut\xe2\x82", "cut\\xe2\\x82"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(Printable(c.in), c.out) << c.out;
}

}  // namespace
