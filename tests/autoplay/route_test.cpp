#include "autoplay/route.h"

#include <gtest/gtest.h>

using autoplay::Arc;
using autoplay::RingAhead;
using autoplay::Situation;

namespace {

RingAhead Ring(float stepsAway, std::vector<Arc> open) {
    return {stepsAway, std::move(open)};
}

Situation At(float ball) {
    Situation s;
    s.ball = ball;
    return s;
}

}  // namespace

TEST(RouteTest, HeadsForTheNearestOpeningOfTheNextRing) {
    Situation s = At(-30);
    s.next = Ring(30, {{0, 40}, {150, 40}});
    EXPECT_NEAR(autoplay::ChooseHeading(s), 3, 1e-4f);
    s.ball = 160;
    EXPECT_NEAR(autoplay::ChooseHeading(s), 160, 1e-4f);
}

TEST(RouteTest, InsideARingStaysInTheOpeningItIsIn) {
    Situation s = At(2);
    // The other opening is nearer to the ball's centre line, but the way there is blocked.
    s.next = Ring(0, {{0, 40}, {-10, 5}});
    EXPECT_NEAR(autoplay::ChooseHeading(s), 3, 1e-4f);
}

TEST(RouteTest, PrefersTheOpeningThatLeavesTheRingAfterInReach) {
    Situation s = At(-90);
    // Both openings are as near; only the second lines up with the ring after.
    s.next = Ring(20, {{-150, 40}, {-70, 40}});
    s.afterNext = Ring(25, {{-40, 20}});
    float heading = autoplay::ChooseHeading(s);
    EXPECT_GE(heading, -67);
    EXPECT_LE(heading, -33);
}

TEST(RouteTest, AnOpeningOutOfReachLosesToOneInReach) {
    Situation s = At(0);
    // The nearer end of one opening is 168 degrees off, too far for 14 steps; 58 is in reach.
    s.next = Ring(14, {{165, 20}, {55, 20}});
    float heading = autoplay::ChooseHeading(s);
    EXPECT_NEAR(heading, 58, 1e-4f);
}

TEST(RouteTest, TakesARubyOnTheWayWhenThereIsTime) {
    Situation s = At(-90);
    s.next = Ring(40, {{-100, 30}});
    s.ruby = autoplay::RubyAhead{-60, 15};
    EXPECT_NEAR(autoplay::ChooseHeading(s), -60, 1e-4f);
}

TEST(RouteTest, LeavesARubyThatWouldMakeItLateForTheRing) {
    Situation s = At(-90);
    s.next = Ring(16, {{-100, 30}});
    // The ruby is in reach, but the ring right behind it would then be out of reach.
    s.ruby = autoplay::RubyAhead{-30, 13};
    float heading = autoplay::ChooseHeading(s);
    EXPECT_NEAR(heading, -90, 1e-4f);
}
