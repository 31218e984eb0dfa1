#pragma once

#include <vector>

// Angles around the tube, in degrees counter-clockwise from +x, and stretches of them.
namespace autoplay {

// The same angle in (-180, 180].
float Wrap(float degrees);
// The shortest signed turn from one angle to another, in (-180, 180].
float Turn(float from, float to);

// A stretch of angles going counter-clockwise from `start` for `length` degrees.
struct Arc {
    float start;
    float length;
    float Middle() const { return start + length / 2; }
};

bool Contains(const Arc& arc, float angle);
// What is left of the whole circle once every blocked stretch is taken out; empty when nothing
// is left, one full circle when nothing is blocked.
std::vector<Arc> FreeArcs(const std::vector<Arc>& blocked);
// The angle of the arc nearest to `angle`, kept at least `inset` inside its ends (its middle
// when it is narrower than that).
float NearestInside(const Arc& arc, float angle, float inset);
// The arc that holds the angle, or null.
const Arc* ArcHolding(const std::vector<Arc>& arcs, float angle);

}  // namespace autoplay
