// The shape and rule records keep the byte layout the preview library and the rule pages exchange.

#include <Medrion/GeometryDefine.h>
#include <Medrion/MedrionDefine.h>
#include <gtest/gtest.h>

#include <cstddef>

namespace
{
struct Layout
{
    const char* field;
    std::size_t actual;
    std::size_t expected;
};

// The numbers fix where each field lies, so inserting, reordering or resizing one fails here. In
// the polygon the count fills bytes 12 to 16 and four points of 8 bytes follow, 16 + 32 = 48. The
// Sharp offsets leave 24 bytes for each of its two lists, so they hold only for a build whose
// containers have that size.
TEST(RuleRecordsTest, SizesAndOffsetsAreTheRecordsOwn)
{
    const Layout layouts[] = {
        {"sizeof Sharp", sizeof(Medrion::Sharp), 104},
        {"Sharp box flag", offsetof(Medrion::Sharp, bBoxFlag), 4},
        {"Sharp colour", offsetof(Medrion::Sharp, iColor), 8},
        {"Sharp points", offsetof(Medrion::Sharp, vecPoints), 16},
        {"Sharp rows", offsetof(Medrion::Sharp, iRows), 40},
        {"Sharp columns", offsetof(Medrion::Sharp, iColumns), 44},
        {"Sharp cells", offsetof(Medrion::Sharp, vecCells), 48},
        {"Sharp text", offsetof(Medrion::Sharp, szText), 72},
        {"Sharp mode", offsetof(Medrion::Sharp, iMode), 100},
        {"sizeof tagOXEL_POINT", sizeof(tagOXEL_POINT), 8},
        {"sizeof tagOXEL_POLYGON_EX", sizeof(tagOXEL_POLYGON_EX), 48},
        {"polygon point count", offsetof(tagOXEL_POLYGON_EX, dwPointNum), 12},
        {"polygon points", offsetof(tagOXEL_POLYGON_EX, struPos), 16},
        {"sizeof tagOXEL_LINE_EX", sizeof(tagOXEL_LINE_EX), 24},
        {"line end", offsetof(tagOXEL_LINE_EX, struEnd), 8},
        {"line direction", offsetof(tagOXEL_LINE_EX, iDirect), 16},
        {"sizeof tagOXEL_LINE_SEGMENT", sizeof(tagOXEL_LINE_SEGMENT), 16},
        {"sizeof tagOXEL_VCA_RECT", sizeof(tagOXEL_VCA_RECT), 16},
    };
    for (const Layout& layout : layouts)
        EXPECT_EQ(layout.actual, layout.expected) << layout.field;
}

TEST(RuleRecordsTest, NewRecordsAreAllZeroAndTheDirectionIsSigned)
{
    // A const object without an initialiser compiles only if the type sets its own fields, so the
    // declaration is part of the test.
    const tagOXEL_POLYGON_EX polygon;
    EXPECT_EQ(polygon.dwPointNum, 0u);
    for (const tagOXEL_POINT& point : polygon.struPos)
    {
        EXPECT_EQ(point.fX, 0.0f);
        EXPECT_EQ(point.fY, 0.0f);
    }
    for (std::uint8_t byte : polygon.byRes)
        EXPECT_EQ(byte, 0);

    tagOXEL_LINE_EX line;
    EXPECT_EQ(line.iDirect, 0);
    // In an unsigned field -1 would turn into a large positive number and the comparison below
    // would fail.
    line.iDirect = -1;
    EXPECT_LT(line.iDirect, 0);
}
} // namespace
