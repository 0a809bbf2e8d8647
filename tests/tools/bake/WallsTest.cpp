/*
 * Draws a mask from a sheet, traces the cup's walls from the picture and checks the points, their
 * written form and the refusal of an empty mask. Heights count upwards from the origin in the
 * result, while they count downwards in the SVG.
 */
#include <gtest/gtest.h>

#include "bake/pictures/Sheet.h"
#include "bake/pictures/Walls.h"
#include "platform/TempFolder.h"

namespace slurpkin::bake {
namespace {

/// A mask 160 wide and 160 high, standing on the origin, and one with nothing in it.
constexpr const char* kMasks = R"(<svg xmlns='http://www.w3.org/2000/svg'>
  <symbol id='box-mask' viewBox='-100 -200 200 210'><rect x='-80' y='-160' width='160' height='160' fill='#fff'/></symbol>
  <symbol id='none-mask' viewBox='-100 -200 200 210'/>
</svg>)";

class WallsTest : public testing::Test {
protected:
    WallsTest() { folder.Write("cups.svg", kMasks); }

    std::vector<WallPoint> Trace(const std::string& id) const {
        const Sheet sheet(folder.File("cups.svg"), "");
        return TraceWalls(sheet.Draw(sheet.Find(id)));
    }

    TempFolder folder;
};

TEST_F(WallsTest, TheWallsRunInsideTheMaskFromAFunnelOverOneRimToTheOther) {
    const std::vector<WallPoint> walls = Trace("box-mask");
    ASSERT_GE(walls.size(), 6u);
    EXPECT_EQ(walls.front(), (WallPoint{-110, 198}));
    // The mask's edges are at 80 to each side and its top is at 160, so the rim lies 4 inside the
    // edge and 6 below the top.
    EXPECT_EQ(walls[1], (WallPoint{-76, 154}));
    EXPECT_EQ(walls[walls.size() - 2], (WallPoint{76, 154}));
    EXPECT_EQ(walls.back(), (WallPoint{110, 198}));
    // Leaves out the first and last points, which belong to the funnel and lie outside the mask.
    for (size_t i = 1; i + 1 < walls.size(); ++i) {
        EXPECT_EQ(std::abs(walls[i].x), 76) << i;
        EXPECT_GE(walls[i].y, 3) << i;
    }
    EXPECT_EQ(FormatWalls({{-1, 2}, {3, 4}}), "[[-1, 2], [3, 4]]");
    EXPECT_THROW(Trace("none-mask"), std::invalid_argument);
}

}  // namespace
}  // namespace slurpkin::bake
