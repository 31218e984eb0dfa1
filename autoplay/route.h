#pragma once

#include <optional>
#include <vector>

#include "autoplay/arcs.h"

namespace autoplay {

// A ring ahead of the ball as the bot sees it.
struct RingAhead {
    float stepsAway = 0;    // fixed steps until the ball meets its front; 0 or less: inside it
    std::vector<Arc> open;  // where the ball fits through at its radius, safety margin included
};

struct RubyAhead {
    float angle = 0;
    float stepsAway = 0;
};

// Everything the route is chosen from.
struct Situation {
    float ball = 0;                      // the ball's angle around the tube
    float turnPerStep = 5;               // how far the ball turns in a step of steering
    float inset = 3;                     // how far inside an opening to aim
    float reactionSteps = 0;             // steps before a new decision shows in the steering
    std::optional<RingAhead> next;       // the ring the ball meets first
    std::optional<RingAhead> afterNext;  // and the one after it
    std::optional<RubyAhead> ruby;       // a ruby before the next ring
};

// The angle to head for now. Inside a ring the ball keeps within the opening it is in; before
// it, the ball heads for the opening it can reach in time that also leaves the following ring in
// reach, and takes a detour for a ruby when that still leaves time for the ring.
float ChooseHeading(const Situation& situation);

}  // namespace autoplay
