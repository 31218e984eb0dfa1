/*
 * Holds the table of ring shapes and cuts a curved piece into straight boxes for contact tests.
 */
#include "scenes/ring_patterns.h"

#include <cmath>

#include "run/track_measures.h"

namespace scenes {

const std::vector<RingPattern>& RingPatterns() {
    static const std::vector<RingPattern> patterns = {
        {"Twin", {{0, 100}, {180, 280}}, false},
        {"Triad", {{0, 75}, {120, 195}, {240, 315}}, false},
        {"Teeth", {{0, 50}, {90, 140}, {180, 230}, {270, 320}}, true},
        {"Offset", {{0, 100}, {220, 280}}, true},
        {"Pentagon", {{0, 36}, {72, 108}, {144, 180}, {216, 252}, {288, 324}}, false},
        {"Wedge", {{0, 90}, {150, 190}, {250, 290}}, true},
    };
    return patterns;
}

std::vector<ColliderBox> CollidersFor(const Arc& piece) {
    // Rounds up so no box exceeds the limit; the small subtraction keeps float error from adding a
    // box to an exact multiple. With a limit of 10, a span of 36 gives 4 boxes of 9 degrees.
    int count = static_cast<int>(std::ceil(piece.Span() / track::kColliderArcDegrees - 1e-4f));
    float step = piece.Span() / static_cast<float>(count);
    float radial = track::kRingOuterRadius - track::kRingInnerRadius;
    float middleRadius = (track::kRingOuterRadius + track::kRingInnerRadius) / 2;
    // Tangent width at the ride radius, so neighbouring boxes meet there on their shared ray.
    float across = 2 * track::kRideRadius * std::tan(glm::radians(step / 2));
    std::vector<ColliderBox> boxes;
    for (int i = 0; i < count; ++i) {
        float angle = piece.from + step * (static_cast<float>(i) + 0.5f);
        float rad = glm::radians(angle);
        boxes.push_back({{middleRadius * std::cos(rad), middleRadius * std::sin(rad), 0.0f},
                         angle,
                         {radial, across, track::kRingDepth}});
    }
    return boxes;
}

}  // namespace scenes
