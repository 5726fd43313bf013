// The one home of the record's codes and of the text of numbers and colours: each shape's traits
// agree with what its layout and its estimate do, the names go both ways, and each style of the
// formatter writes the odd numbers the way the outputs that use it always have.
#include "model/design_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "geometry/layout_engine.h"
#include "model/materials.h"
#include "model/text_format.h"

namespace {

// Pits the shape, product and material tables, the area estimate and the number and colour text
// against literal values and against each other. The first test walks the shape codes, has a
// layout engine prepare and then paint each one into this sink, and compares the placa the sink
// kept with the table's firstLoop. The later tests call the lookups and formatters directly.
class TFirstLoopSink : public TLoopSink {
public:
    void Loop(int32_t placa, int, const TPunto*, const TLayoutScale&) override {
        // A negative value means nothing has been caught yet, so later loops cannot displace the
        // first.
        if (first < 0) first = placa;
    }
    void Trim(int, bool, const TLayoutScale&, TSize) override {}
    int32_t first = -1;
};

TEST(DesignNames, EachShapesFirstLoopIsTheOneItsLayoutDrawsFirst) {
    for (int code = 0; code < design_names::kShapes; ++code) {
        SRug r;
        r.shape = static_cast<int16_t>(code);
        r.width = 31;
        // Code 1 is the shape whose two sizes match, so it gets 31 by 31 while the others get 31
        // by 50.
        r.height = code == 1 ? 31 : 50;
        TLayoutEngine engine;
        TLayoutView view;
        view.client = {640, 480};
        engine.Prepare(r, view);
        TFirstLoopSink sink;
        ASSERT_TRUE(engine.Paint(sink)) << code;
        EXPECT_EQ(sink.first, design_names::Shape(code)->firstLoop) << design_names::Shape(code)->option;
    }
}

TEST(DesignNames, OptionNamesGoBothWaysAndUnknownCodesHaveNone) {
    // Two codes sharing one option name would fail here, because ShapeCode can give back only one
    // of them.
    for (int code = 0; code < design_names::kShapes; ++code)
        EXPECT_EQ(design_names::ShapeCode(design_names::Shape(code)->option), code);
    for (int code = 0; code < design_names::kProducts; ++code)
        EXPECT_EQ(design_names::ProductCode(design_names::Product(code)->option), code);
    for (int code = 0; code < design_names::kMaterials; ++code)
        EXPECT_EQ(design_names::MaterialCode(design_names::Material(code)->option), code);
    // Lookup is case-sensitive: the table's name is "oval".
    EXPECT_EQ(design_names::ShapeCode("Oval"), -1);
    EXPECT_EQ(design_names::ProductCode(""), -1);
    EXPECT_EQ(design_names::Shape(design_names::kShapes), nullptr);
    EXPECT_EQ(design_names::Product(-1), nullptr);
    EXPECT_EQ(design_names::Material(3), nullptr);
    EXPECT_EQ(design_names::ShapeOptions(), "oval, round, rect, fringe");
}

TEST(DesignNames, AreasOfTheShapes) {
    const double pi = std::numbers::pi;
    // An oval is a rectangle between two half circles: 30 by 50 leaves a 20 by 30 middle plus a
    // circle of diameter 30, 600 + 706.86 = 1306.86. Swapping the sides must not change it.
    struct {
        int shape;
        double width, length, area;
    } cases[] = {
        {0, 30, 50, 20 * 30 + pi * 900 / 4},  // an oval lying either way
        {0, 50, 30, 20 * 30 + pi * 900 / 4},
        {1, 40, 40, pi * 1600 / 4},
        {2, 30, 50, 1500},
        {3, 30, 50, 1500},
        {4, 30, 50, 0},  // a code no layout knows
        {2, 0, 50, 0},   // no size
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DesignArea(c.shape, c.width, c.length), c.area) << c.shape << " " << c.width;
}

TEST(TextFormat, EachStyleWritesTheOddNumbersAsItsOutputsDo) {
    using text_format::Fixed;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 1.005f is stored just under 1.005, so two digits give 1.00 and not 1.01. The styles part
    // where a negative rounds to zero, where the value is not finite, and where 1e70 would need 74
    // characters.
    struct {
        double v;
        int digits;
        const char *report, *printf, *orderForm;
    } cases[] = {
        {1.005f, 2, "1.00", "1.00", "1.00"}, {31, 2, "31.00", "31.00", "31.00"}, {-0.001, 2, "0.00", "-0.00", "-0.00"},
        {-0.04, 1, "0.0", "-0.0", "-0.0"},   {inf, 2, "0", "inf", "inf"},        {-inf, 2, "0", "-inf", "-inf"},
        {nan, 2, "0", "nan", "nan"},         {1e70, 2, "0", "?", "0.00"},  // longer than the figure's room
    };
    for (const auto& c : cases) {
        // Leaving the style out means the report's.
        EXPECT_EQ(Fixed(c.v, c.digits), c.report) << c.v;
        EXPECT_EQ(Fixed(c.v, c.digits, text_format::kPrintf), c.printf) << c.v;
        EXPECT_EQ(Fixed(c.v, c.digits, text_format::kOrderForm), c.orderForm) << c.v;
    }
    EXPECT_EQ(text_format::General(0.800000012f, 9), "0.800000012");
    EXPECT_EQ(text_format::General(123456789.0), "1.23457e+08");
}

TEST(TextFormat, ColoursWithAndWithoutTheHash) {
    EXPECT_EQ(text_format::Colour(TColor(0x7F, 0, 0xAB), text_format::THex::Hash), "#7F00AB");
    EXPECT_EQ(text_format::Colour(TColor(0x7F, 0, 0xAB), text_format::THex::Bare), "7F00AB");
    EXPECT_EQ(text_format::Colour(TColor(255, 255, 255), text_format::THex::Bare), "FFFFFF");
}

}  // namespace
