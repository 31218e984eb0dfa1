#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace scenes {

// A stretch of a ring, in degrees counter-clockwise from +x in the ring's own frame.
struct Arc {
    float from;
    float to;
    float Span() const { return to - from; }
    float Middle() const { return (from + to) / 2; }
};

// One kind of brick ring: its solid pieces; everything between them is a gap.
struct RingPattern {
    std::string name;
    std::vector<Arc> pieces;
    bool noOneWay = false;  // never turns steadily, only stands or swings
};

// The rings the track is built from. No piece is wider than about a hundred degrees, so from
// anywhere on the wall an open way is at most about sixty degrees off, and no gap is narrower
// than about twice the ball.
const std::vector<RingPattern>& RingPatterns();

// A straight box that stands in for part of a curved piece in contact tests, in the ring's frame:
// its centre, its turn about z (its x axis points away from the axis) and its size.
struct ColliderBox {
    engine::Vec3 center;
    float angle;
    engine::Vec3 size;
};

// The boxes of one piece: arcs of at most track::kColliderArcDegrees each, exactly as wide as
// the piece where the ball's centre runs.
std::vector<ColliderBox> CollidersFor(const Arc& piece);

}  // namespace scenes
