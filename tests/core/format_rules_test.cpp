// The rules applied after the product, shape and size dialog, and its size check.
#include "model/format_rules.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "user_locale.h"

namespace {

// The arguments run shape first, then product, so Record(0, 2, 20, 40) is an oval stair tread 20
// wide and 40 long. The casts narrow to the record's 16-bit fields, so a test value must fit in
// them.
SRug Record(int shape, int design, float width, float height, int coloring = 0, int material = 0) {
    SRug r;
    r.shape = static_cast<int16_t>(shape);
    r.design = static_cast<int16_t>(design);
    r.width = width;
    r.height = height;
    r.coloring = static_cast<int16_t>(coloring);
    r.material = static_cast<int16_t>(material);
    return r;
}

// chosen is the record as it leaves the dialog; the fields after it are what the rules must make
// of it. Colouring and material have no expected value here because the test compares them with
// chosen itself.
struct RuleCase {
    const char* name;
    SRug chosen;
    int shape, design;
    float width, height;
    // True where the exchange of width and length must leave a status text. A rug turned into
    // stair treads does not count, so RugOfThirtyBecomesStairTreads has false here.
    bool exchanged;
};

// The case's name becomes part of the test's name, so it must be unique within the suite and made
// of letters and digits.
class FormatRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FormatRules, MakeTheChoiceConsistent) {
    const RuleCase& c = GetParam();
    // The rules rewrite the record in place, so they get a copy and the chosen values stay
    // available for the comparisons below.
    SRug r = c.chosen;
    std::string status;
    // At this level the status speaks of the exchange alone; the text about stair treads is
    // expected from ApplyFormatRules, which FormatRulesFlag covers.
    format::MakeConsistent(r, &status);
    EXPECT_EQ(r.shape, c.shape);
    EXPECT_EQ(r.design, c.design);
    // Exact comparison of floats works because the expected sizes are the same literals as the
    // chosen ones, and the rules are expected to copy or swap them without arithmetic.
    EXPECT_EQ(r.width, c.width);
    EXPECT_EQ(r.height, c.height);
    EXPECT_EQ(!status.empty(), c.exchanged) << status;
    // No rule may touch these two fields, whichever product or shape comes out.
    EXPECT_EQ(r.material, c.chosen.material);
    EXPECT_EQ(r.coloring, c.chosen.coloring);
}

// Products: 0 rugs, 1 chair pads, 2 stair treads, 3 placemats. Shapes: 0 oval, 1 round,
// 2 rectangular, 3 with fringes.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatRules,
    ::testing::Values(RuleCase{"RoundTakesItsWidthAsLength", Record(1, 0, 40, 55), 1, 0, 40, 40, false},
                      RuleCase{"OvalWithEqualSidesBecomesRound", Record(0, 0, 45, 45), 1, 0, 45, 45, false},
                      RuleCase{"RugOfThirtyBecomesStairTreads", Record(0, 0, 30.0f, 48), 0, 2, 30.0f, 48, false},
                      RuleCase{"RugJustOverThirtyStaysRug", Record(0, 0, 30.01f, 48), 0, 0, 30.01f, 48, false},
                      RuleCase{"ShortRugBecomesStairTreads", Record(3, 0, 40, 30.0f), 3, 2, 40, 30.0f, false},
                      RuleCase{"ChairPadStaysChairPad", Record(0, 1, 14, 20), 0, 1, 14, 20, false},
                      RuleCase{"PlacematStaysPlacemat", Record(2, 3, 12, 18), 2, 3, 12, 18, false},
                      RuleCase{"ProductFromAFileIsKept", Record(0, 7, 20, 40), 0, 7, 20, 40, false},
                      RuleCase{"EqualCountsAreNotExchanged", Record(0, 0, 20, 19.5f), 0, 2, 20, 19.5f, false},
                      RuleCase{"WideOvalIsExchanged", Record(0, 0, 60, 40), 0, 0, 40, 60, true},
                      RuleCase{"WideRectangleIsExchanged", Record(2, 1, 30, 20), 2, 1, 20, 30, true},
                      RuleCase{"ExchangeComesBeforeStairTreads", Record(0, 0, 48, 30), 0, 2, 30, 48, true},
                      RuleCase{"SmallWideOvalIsExchanged", Record(0, 0, 20, 14), 0, 2, 14, 20, true},
                      RuleCase{"FringedRugIsNotExchanged", Record(3, 0, 60, 40), 3, 0, 60, 40, false},
                      RuleCase{"RoundIsNotExchanged", Record(1, 0, 60, 40), 1, 0, 60, 60, false}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(FormatRulesFlag, CountsEveryFieldButTheMaterial) {
    // A width of 31 lies just above the 30-inch stair tread limit and differs from the length, so
    // the rules leave this record alone and the "nothing" case really gives flag 0.
    const SRug before = Record(0, 0, 31, 50);
    struct Case {
        const char* name;
        SRug chosen;
        int flag;
    } cases[] = {
        {"nothing", Record(0, 0, 31, 50), 0},
        {"material only", Record(0, 0, 31, 50, 0, 2), 0},
        {"width", Record(0, 0, 32, 50), 1},
        {"length", Record(0, 0, 31, 51), 1},
        {"colouring", Record(0, 0, 31, 50, 1), 1},
        {"shape", Record(2, 0, 31, 50), 1},
        {"product", Record(0, 1, 31, 50), 1},
        {"shape by the oval rule", Record(0, 0, 50, 50), 1},
        {"product by the stair rule", Record(0, 0, 31, 30), 1},
    };
    for (const Case& c : cases) {
        SRug r = c.chosen;
        // The flag compares the earlier record with the chosen one after the rules have run on it.
        // Material is left out of that comparison: changing it from 0 to 2 still gives 0.
        EXPECT_EQ(format::ApplyFormatRules(before, r).flag, c.flag) << c.name;
    }
}

// The typed length of 55 is overwritten with the width of 40 before the comparison, so the result
// equals the earlier 40 by 40 design. Comparing the raw input instead would report a change that
// never reaches the design.
TEST(FormatRulesFlag, LengthDiscardedByTheRoundRuleChangesNothing) {
    const SRug before = Record(1, 0, 40, 40);
    SRug r = Record(1, 0, 40, 55);
    const format::TFormatOutcome out = format::ApplyFormatRules(before, r);
    EXPECT_EQ(out.flag, 0);
    EXPECT_TRUE(out.status.empty());
    EXPECT_EQ(r.height, 40.0f);
}

// The oval of 60 by 40 comes out as 40 by 60, which also differs from the earlier 31 by 50, so
// flag and status are both set.
TEST(FormatRulesFlag, ExchangeIsReported) {
    SRug r = Record(0, 0, 60, 40);
    const format::TFormatOutcome out = format::ApplyFormatRules(Record(0, 0, 31, 50), r);
    EXPECT_EQ(out.flag, 1);
    EXPECT_NE(out.status.find("exchanged"), std::string::npos) << out.status;
}

// The stair tread message depends on the product chosen against the product made, not on the
// earlier design: rugs chosen again on a stair tread design are reported although the result
// equals it. A 20 by 14 oval is first turned to 14 by 20 and then made stair treads, so its status
// carries both messages.
TEST(FormatRulesFlag, RugMadeStairTreadsIsReported) {
    struct Case {
        const char* name;
        SRug before, chosen;
        bool exchanged, stairs;
    } cases[] = {
        {"narrow rug", Record(0, 0, 31, 50), Record(0, 0, 20, 40), false, true},
        {"short fringed rug", Record(0, 0, 31, 50), Record(3, 0, 40, 30), false, true},
        {"wide and small", Record(0, 0, 31, 50), Record(0, 0, 20, 14), true, true},
        {"rugs chosen again on stair treads", Record(0, 2, 20, 40), Record(0, 0, 20, 40), false, true},
        {"stair treads chosen", Record(0, 0, 31, 50), Record(0, 2, 20, 40), false, false},
        {"chair pads stay", Record(0, 0, 31, 50), Record(0, 1, 14, 20), false, false},
        {"wide rug only exchanged", Record(0, 0, 31, 50), Record(0, 0, 60, 40), true, false},
    };
    for (const Case& c : cases) {
        SRug r = c.chosen;
        const std::string status = format::ApplyFormatRules(c.before, r).status;
        EXPECT_EQ(status.find("exchanged") != std::string::npos, c.exchanged) << c.name << ": " << status;
        EXPECT_EQ(status.find("stair treads") != std::string::npos, c.stairs) << c.name << ": " << status;
        // This also catches a status that holds some other text when neither message is due.
        EXPECT_EQ(status.empty(), !c.exchanged && !c.stairs) << c.name << ": " << status;
    }
}

// NaN compares false with every number, so a check written as "width <= 0" would let it through;
// infinity is above 0 and must be refused all the same. When both sides are bad, as in 0 by 0, the
// width is the one reported.
TEST(SizeCheck, RefusesSizesThatAreNotPositiveNumbers) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float width, height;
        format::TSizeField field;
        const char* name;
    } cases[] = {
        {0, 50, format::TSizeField::Width, "width"},     {-3, 50, format::TSizeField::Width, "width"},
        {nan, 50, format::TSizeField::Width, "width"},   {inf, 50, format::TSizeField::Width, "width"},
        {31, 0, format::TSizeField::Length, "length"},   {31, -0.5f, format::TSizeField::Length, "length"},
        {31, nan, format::TSizeField::Length, "length"}, {0, 0, format::TSizeField::Width, "width"},
    };
    for (const auto& c : cases) {
        const format::TSizeProblem p = format::CheckSize(Record(0, 0, c.width, c.height));
        EXPECT_EQ(p.field, c.field) << c.width << " x " << c.height;
        EXPECT_NE(p.text.find(c.name), std::string::npos) << p.text;
        EXPECT_NE(p.text.find("greater than 0"), std::string::npos) << p.text;
    }
}

TEST(SizeCheck, AcceptsOrdinaryAndVerySmallDesigns) {
    // Product 7 is none of the four listed products and must still pass, as must a placemat of 0.1
    // by 0.1 inches.
    const SRug ok[] = {Record(0, 0, 31, 50),     Record(1, 0, 2.0f, 2.0f), Record(0, 1, 0.6f, 0.9f),
                       Record(3, 3, 0.1f, 0.1f), Record(2, 2, 1.5f, 1.0f), Record(0, 7, 31, 50)};
    for (const SRug& r : ok) EXPECT_EQ(format::CheckSize(r).field, format::TSizeField::None) << r.width;
}

// The largest size named in the message is accepted, a hundredth more is refused, for every
// product and shape and for both fields.
TEST(SizeCheck, NamesTheLargestSizeThatIsAccepted) {
    for (int design = 0; design < 4; ++design) {
        for (int shape = 0; shape < 4; ++shape) {
            // Four products, four shapes and two fields give 32 combinations; the length of the
            // four round ones has no limit of its own and is skipped below.
            for (format::TSizeField f : {format::TSizeField::Width, format::TSizeField::Length}) {
                SRug r = Record(shape, design, 31, 50);
                const double m = format::LargestSize(r, f);
                if (shape == 1 && f == format::TSizeField::Length) {
                    // A negative result means that the field has no limit, so it must not be used
                    // as a size.
                    EXPECT_LT(m, 0.0) << "a round design's length follows its width";
                    continue;
                }
                ASSERT_GT(m, 0.0) << design << "/" << shape;
                // The reference points into r, so the assignments below change the record that
                // CheckSize receives while the other side keeps its 31 or 50.
                float& field = f == format::TSizeField::Width ? r.width : r.height;
                // The limit is a double and the field a float, so the limit must still be accepted
                // after the rounding of this conversion.
                field = static_cast<float>(m);
                EXPECT_EQ(format::CheckSize(r).field, format::TSizeField::None) << design << "/" << shape;
                field = static_cast<float>(m + 0.01);
                const format::TSizeProblem p = format::CheckSize(r);
                EXPECT_EQ(p.field, f) << design << "/" << shape;
                char figure[32];
                // The figure is printed with two decimals because the message is searched for
                // exactly this text.
                std::snprintf(figure, sizeof figure, "%.2f", m);
                EXPECT_NE(p.text.find(figure), std::string::npos) << p.text;
            }
        }
    }
}

TEST(SizeCheck, BlamesTheFieldThatIsOutOfRange) {
    // The width of 31 keeps the design a rug, so the limit found is that of rugs, and three times
    // that length can be blamed on the length alone.
    const double longest = format::LargestSize(Record(0, 0, 31, 50), format::TSizeField::Length);
    const format::TSizeProblem p = format::CheckSize(Record(0, 0, 31, static_cast<float>(longest * 3)));
    EXPECT_EQ(p.field, format::TSizeField::Length);
    EXPECT_NE(p.text.find("rugs"), std::string::npos) << p.text;
    // A length typed for a round design is replaced by its width, so it is never out of range.
    EXPECT_EQ(format::CheckSize(Record(1, 0, 31, 1e7f)).field, format::TSizeField::None);
}

// A rug 30 inches across is made as stair treads, whose finer braid allows a shorter length.
TEST(SizeCheck, LimitsTheProductTheRulesMake) {
    const double rug = format::LargestSize(Record(0, 0, 31, 50), format::TSizeField::Length);
    const double tread = format::LargestSize(Record(0, 0, 30, 50), format::TSizeField::Length);
    ASSERT_LT(tread, rug);
    // The length is the largest allowed at a width of 31. At 30 the design becomes stair treads,
    // whose limit is lower, so the same length must be refused.
    const format::TSizeProblem p = format::CheckSize(Record(0, 0, 30, static_cast<float>(rug)));
    EXPECT_EQ(p.field, format::TSizeField::Length);
    EXPECT_NE(p.text.find("stair treads"), std::string::npos) << p.text;
}

// A refusal names the product and shape chosen and the limit of that choice with the other
// side as typed; a rug the rules make into stair treads says so.
TEST(SizeCheck, NamesTheProductAndShapeChosen) {
    // The field blamed is the one the user typed, even when the rules swap the sides: 5000 by 20
    // becomes 20 by 5000 and then stair treads, yet the width is reported. Where no treads are
    // made, the expected text ends with a full stop, which proves that no remark about them
    // follows.
    struct Case {
        int shape, design;
        float width, height;
        format::TSizeField field;
        const char* names;  // the choice as the message names it
        bool madeTreads;    // the 30-inch rule gives the limit
    } cases[] = {
        {0, 0, 5000, 20, format::TSizeField::Width, "for oval rugs", true},
        {0, 0, 20, 5000, format::TSizeField::Length, "for oval rugs", true},
        {0, 0, 31, 5000, format::TSizeField::Length, "for oval rugs.", false},
        {2, 0, 5000, 20, format::TSizeField::Width, "for rectangular rugs", true},
        {1, 1, 5000, 5000, format::TSizeField::Width, "for round chair pads.", false},
        {3, 3, 31, 5000, format::TSizeField::Length, "for rectangular placemats with fringes.", false},
        {2, 2, 31, 5000, format::TSizeField::Length, "for rectangular stair treads.", false},
    };
    for (const Case& c : cases) {
        const SRug r = Record(c.shape, c.design, c.width, c.height);
        const format::TSizeProblem p = format::CheckSize(r);
        EXPECT_EQ(p.field, c.field) << p.text;
        EXPECT_NE(p.text.find(c.names), std::string::npos) << p.text;
        EXPECT_EQ(p.text.find("made as stair treads") != std::string::npos, c.madeTreads) << p.text;
        char figure[40];
        std::snprintf(figure, sizeof figure, "at most %.2f inches", format::LargestSize(r, c.field));
        EXPECT_NE(p.text.find(figure), std::string::npos) << p.text;
    }
}

// With a point as the separator, a comma ends the number, so "12,5" gives 12. An exponent without
// digits is left out, so "1e" gives 1.
TEST(TextToReal, TakesTheLongestNumberAtTheStart) {
    const TUserLocale user("C");
    struct Case {
        const char* text;
        double value;
        bool parsed;
    } cases[] = {
        {"12.5", 12.5, true}, {"7x", 7.0, true},          {"  3.25", 3.25, true}, {"abc", 0.0, false},
        {"", 0.0, false},     {"-4", -4.0, true},         {"+2.5", 2.5, true},    {"1e2", 100.0, true},
        {".5", 0.5, true},    {"1234.56", 1234.56, true}, {"12,5", 12.0, true},   {"1e", 1.0, true},
    };
    for (const Case& c : cases) {
        // Starting from the opposite of the expected answer makes the test fail if TextToReal
        // leaves the flag unwritten.
        bool parsed = !c.parsed;
        EXPECT_EQ(format::TextToReal(c.text, &parsed), c.value) << c.text;
        EXPECT_EQ(parsed, c.parsed) << c.text;
    }
}

// A user who writes a decimal comma gets it read as the point, a full stop still reads as one,
// and the text after the number is left as it is for every user.
TEST(TextToReal, ReadsTheUsersDecimalSeparatorAsThePoint) {
    const TUserLocale user(kCommaLocale);
    if (!user.Ok()) GTEST_SKIP() << kCommaLocale << " is not installed";
    // A number takes one separator, whichever sign comes first: both "12,5,3" and "12.5,3" stop at
    // the second one and give 12.5. A lone comma has no digits and is not a number.
    struct Case {
        const char* text;
        double value;
        bool parsed;
    } cases[] = {
        {"36,5", 36.5, true},   {"36.5", 36.5, true}, {" 36,25in", 36.25, true}, {",5", 0.5, true},
        {"1,5e1", 15.0, true},  {"36,", 36.0, true},  {"12,5,3", 12.5, true},    {"12.5,3", 12.5, true},
        {"-0,75", -0.75, true}, {",", 0.0, false},    {"abc", 0.0, false},
    };
    for (const Case& c : cases) {
        bool parsed = !c.parsed;
        EXPECT_EQ(format::TextToReal(c.text, &parsed), c.value) << c.text;
        EXPECT_EQ(parsed, c.parsed) << c.text;
    }
    // Both numbers in the text are converted, not just the one at the start.
    EXPECT_EQ(format::WithDecimalPoint("12,75 x 3,5"), "12.75 x 3.5");
}

TEST(TextToReal, ReadsAFullStopWhateverTheLocale) {
    const char* locales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"};
    // A null locale only asks for the current setting. The answer is copied because later
    // setlocale calls may overwrite the returned string.
    const std::string old = std::setlocale(LC_NUMERIC, nullptr);
    int tried = 0;
    for (const char* l : locales) {
        // setlocale returns null for a locale that is not installed and leaves the current one in
        // force, so such a name must not count as tried.
        if (!std::setlocale(LC_NUMERIC, l)) continue;
        ++tried;
        // A conversion that followed LC_NUMERIC would stop at the full stop and give 12 here, and
        // the formatting below would write "12,75". The checks are EXPECT and not ASSERT so that a
        // failure still reaches the restoring call after the loop.
        EXPECT_EQ(format::TextToReal("12.75"), 12.75) << l;
        EXPECT_EQ(format::FormatSize(12.75f), "12.75") << l;
    }
    // The locale belongs to the whole process, so it is put back before the skip, which returns
    // from the test at once.
    std::setlocale(LC_NUMERIC, old.c_str());
    if (tried == 0) GTEST_SKIP() << "no locale with a decimal comma is installed";
}

TEST(FormatSize, ShowsTwoDecimalsForEveryFloat) {
    EXPECT_EQ(format::FormatSize(31.0f), "31.00");
    EXPECT_EQ(format::FormatSize(12.346f), "12.35");
    EXPECT_EQ(format::FormatSize(1234.56f), "1234.56");
    EXPECT_EQ(format::FormatSize(1e6f), "1000000.00");
    EXPECT_EQ(format::FormatSize(-1e5f), "-100000.00");
    const std::string widest = format::FormatSize(-FLT_MAX);
    // The largest float has 39 digits before the point; with the minus sign, the point and two
    // decimals that makes 43 characters, so a fixed buffer needs 44 with its terminator. The
    // checks of both ends below show that nothing was cut off.
    EXPECT_EQ(widest.size(), 43u);
    EXPECT_EQ(widest.substr(0, 5), "-3402");
    EXPECT_EQ(widest.substr(widest.size() - 3), ".00");
}

}  // namespace
