/*
 * Draws one 400 by 200 image in various fill modes and measures the triangles that come out. Both
 * the bounds and the summed area are compared, because bounds alone would miss a hole or an
 * overlap inside them.
 */
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

using ImageTest = EngineTest;

// A fill of 0.25 across keeps 100 of the 400 width, so 100 * 200 = 20000. An amount of 7 counts as
// full. The radial fill runs clockwise from the top: a quarter is the upper right, and half of it
// reversed is the left side.
TEST_F(ImageTest, CoversThePartOfItsRectangleThatItShould) {
    const struct {
        std::string fields;
        Rect bounds;
        float area;
    } cases[] = {
        {"", {{-200, -100}, {200, 100}}, 80000},
        {"preserveAspect: true", {{-100, -100}, {100, 100}}, 40000},
        {"fill: horizontal, fillAmount: 0.25", {{-200, -100}, {-100, 100}}, 20000},
        {"fill: vertical, fillAmount: 0.25, fillReversed: true", {{-200, 50}, {200, 100}}, 20000},
        {"fill: bar, fillAmount: 7", {{-200, -100}, {200, 100}}, 80000},
        {"fill: bar, fillAmount: 0.05", {{-200, -100}, {-180, 100}}, 4000},
        {"fill: bar, fillAmount: 0", {}, 0},
        {"fill: radial, fillAmount: 0.25", {{0, 0}, {200, 100}}, 20000},
        {"fill: radial, fillAmount: 0.5, fillReversed: true", {{-200, -100}, {0, 100}}, 40000},
        {"fill: radial", {{-200, -100}, {200, 100}}, 80000},
    };
    for (const auto& [fields, bounds, area] : cases) {
        DrawList list;
        list.Begin({Vec2{-500}, Vec2{500}}, Vec2{1000});
        DrawTree(Build("{size: [400, 200], Image: {sprite: ui/kit/square, " + fields + "}}"), list);
        const Frame& frame = list.Finish();

        const auto corner = [&](size_t i) { return frame.vertices[frame.indices[i]].position; };
        // Starts from a real corner, since growing an empty rectangle would always take in the
        // origin.
        Rect drawn = frame.indices.empty() ? Rect{} : Rect{corner(0), corner(0)};
        float covered = 0;
        for (size_t i = 0; i < frame.indices.size(); i += 3) {
            // Half the determinant of two edges is a triangle's area, and the absolute value makes
            // the winding irrelevant.
            covered += std::abs(Affine{corner(i + 1) - corner(i), corner(i + 2) - corner(i)}.Determinant()) / 2;
            for (const size_t k : {i, i + 1, i + 2}) drawn.Include(corner(k));
        }
        EXPECT_NEAR(covered, area, 1) << fields;
        EXPECT_LT(Distance(drawn.min, bounds.min) + Distance(drawn.max, bounds.max), 0.01f) << fields;
    }
}

}  // namespace
}  // namespace slurpkin
