#pragma once

#include <vector>

#include "autoplay/arcs.h"
#include "platform/math.h"
#include "run/brick.h"
#include "run/ruby.h"

namespace autoplay {

// A box: its centre and its three half edges.
struct Box {
    engine::Vec3 center;
    engine::Vec3 halfEdges[3];

    // Half its width along a direction.
    float Along(const engine::Vec3& direction) const;
};

// A ring's pieces tagged "Brick" as boxes in the ring's own space: a ring turns and moves as a
// whole, so its shape is read once.
struct RingShape {
    std::vector<Box> boxes;
};
RingShape ShapeOf(const Brick& ring);

// What the bot makes out of one ring in the world: how far along the tube its pieces reach and
// which angles they close at the ball's distance from the axis.
struct RingSight {
    float front = 0;  // nearest world z of any piece
    float back = 0;   // farthest world z of any piece
    float angle = 0;  // the ring's turn about the tube's axis
    std::vector<Arc> blocked;
};

// The ring as it stands now. `clearance` is how far from a piece the ball's centre has to stay
// (its radius and a margin).
RingSight LookAt(const RingShape& shape, const Brick& ring, float rideRadius, float clearance);

struct RubySight {
    float z = 0;
    float angle = 0;
};
RubySight LookAt(const Ruby& ruby);

}  // namespace autoplay
