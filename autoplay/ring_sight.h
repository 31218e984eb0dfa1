#pragma once

#include <vector>

#include "autoplay/arcs.h"
#include "run/brick.h"
#include "run/ruby.h"

namespace autoplay {

// What the bot makes out of one ring in the world: how far along the tube its pieces reach and
// which angles they close at the ball's distance from the axis.
struct RingSight {
    float front = 0;  // nearest world z of any piece
    float back = 0;   // farthest world z of any piece
    float angle = 0;  // the ring's turn about the tube's axis
    std::vector<Arc> blocked;
};

// Reads the ring's pieces tagged "Brick" as they stand now. `clearance` is how far from a piece
// the ball's centre has to stay (its radius and a margin).
RingSight LookAt(const Brick& ring, float rideRadius, float clearance);

struct RubySight {
    float z = 0;
    float angle = 0;
};
RubySight LookAt(const Ruby& ruby);

}  // namespace autoplay
