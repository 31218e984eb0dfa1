/*
 * Checks the circle arithmetic the autoplay steers by, in degrees: signed turns, the gaps between
 * blocked arcs, the nearest point inside an arc and the arc that holds an angle. An arc is a start
 * and a length, so it can run across zero.
 */
#include "autoplay/arcs.h"

#include <gtest/gtest.h>

#include <vector>

using autoplay::Arc;

namespace {

struct TurnCase {
    float from, to, turn;
};

struct FreeCase {
    const char* what;
    std::vector<Arc> blocked;
    std::vector<Arc> free;
};

struct NearestCase {
    const char* what;
    Arc arc;
    float angle, inset, nearest;
};

void ExpectArcs(const std::vector<Arc>& actual, const std::vector<Arc>& expected) {
    // Stops this helper before the loop could index past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].start, expected[i].start, 1e-4f) << i;
        EXPECT_NEAR(actual[i].length, expected[i].length, 1e-4f) << i;
    }
}

}  // namespace

TEST(ArcsTest, TurnIsTheShortWayRound) {
    // From 170 to -170 the plain difference is -340, and a full turn added makes it 20. An exact
    // half turn comes out as +180.
    for (const TurnCase& c : std::vector<TurnCase>{{0, 90, 90},
                                                   {90, 0, -90},
                                                   {170, -170, 20},
                                                   {-170, 170, -20},
                                                   {10, 370, 0},
                                                   {0, 180, 180},
                                                   {-90, 630, 0}}) {
        EXPECT_NEAR(autoplay::Turn(c.from, c.to), c.turn, 1e-4f) << c.from << " -> " << c.to;
    }
    EXPECT_NEAR(autoplay::Wrap(-180), 180, 1e-4f);
}

TEST(ArcsTest, FreeArcsAreWhatTheBlockedOnesLeave) {
    // With a negative start, -30 to 30 and 90 to 100 are blocked, leaving 30 to 90 and 100 to 330.
    const std::vector<FreeCase> cases = {
        {"nothing blocked", {}, {{0, 360}}},
        {"one piece", {{10, 20}}, {{30, 340}}},
        {"two apart", {{0, 90}, {180, 90}}, {{90, 90}, {270, 90}}},
        {"overlapping pieces merge", {{0, 50}, {40, 20}}, {{60, 300}}},
        {"across zero", {{350, 20}}, {{10, 340}}},
        {"negative start", {{-30, 60}, {90, 10}}, {{30, 60}, {100, 230}}},
        {"everything", {{0, 200}, {190, 180}}, {}},
    };
    for (const FreeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectArcs(autoplay::FreeArcs(c.blocked), c.free);
    }
}

TEST(ArcsTest, NearestInsideKeepsClearOfTheEnds) {
    // The arc from 10 to 50 with inset 3 allows 13 to 47; from -100 those ends are 113 and 147
    // away, so 13 wins. A length of 4 cannot fit two insets of 3, so the middle, 102, is taken.
    const std::vector<NearestCase> cases = {
        {"inside stays put", {0, 90}, 45, 3, 45},
        {"near the start moves in", {0, 90}, 1, 3, 3},
        {"before the start", {0, 90}, -20, 3, 3},
        {"past the end", {0, 90}, 120, 3, 87},
        {"nearer to the start the other way round", {10, 40}, -100, 3, 13},
        {"narrower than two insets: the middle", {100, 4}, 0, 3, 102},
        {"across zero", {350, 20}, 90, 3, 7},
    };
    for (const NearestCase& c : cases) {
        EXPECT_NEAR(autoplay::NearestInside(c.arc, c.angle, c.inset), c.nearest, 1e-4f) << c.what;
    }
}

TEST(ArcsTest, ArcHoldingFindsTheArcOfAnAngle) {
    std::vector<Arc> arcs = {{350, 20}, {90, 10}};
    EXPECT_EQ(autoplay::ArcHolding(arcs, 5), &arcs[0]);
    // -5 is the same direction as 355, which lies within 350 to 370. The result points into the
    // given vector, or is null when no arc holds the angle.
    EXPECT_EQ(autoplay::ArcHolding(arcs, -5), &arcs[0]);
    EXPECT_EQ(autoplay::ArcHolding(arcs, 95), &arcs[1]);
    EXPECT_EQ(autoplay::ArcHolding(arcs, 180), nullptr);
}
