// Angles and arcs around the tube.
//
// Guarantees: Wrap, Turn and NearestInside answer in (-180, 180]; NearestInside never answers
// outside its arc. FreeArcs gives exactly the part of the circle no blocked arc covers, as
// disjoint arcs, whatever the blocked arcs' order, overlaps and wrapping past 360, an arc of a
// full circle or more blocking everything.
//
// How: the blocked arcs are cut at 0 into pieces of [0, 360), sorted by their start and merged
// where they touch or overlap; the gaps between neighbours, the last one wrapping round to the
// first, are the free arcs.
//
// Data: arcs as a start and a length in degrees, counter-clockwise.
#include "autoplay/arcs.h"

#include <algorithm>
#include <cmath>

namespace autoplay {
namespace {

constexpr float kFull = 360.0f;

float Positive(float degrees) {
    // fmod keeps the sign: -30 stays -30 and becomes 330 below.
    float wrapped = std::fmod(degrees, kFull);
    return wrapped < 0 ? wrapped + kFull : wrapped;
}

// Blocked stretches as sorted, merged [from, to) pieces of [0, 360).
std::vector<Arc> Merged(const std::vector<Arc>& blocked) {
    std::vector<Arc> pieces;
    for (const Arc& arc : blocked) {
        if (arc.length >= kFull) return {{0, kFull}};
        float start = Positive(arc.start);
        float end = start + arc.length;
        pieces.push_back({start, std::min(end, kFull) - start});
        // An arc from 350 of length 30 becomes 350 to 360 and 0 to 20.
        if (end > kFull) pieces.push_back({0, end - kFull});
    }
    std::sort(pieces.begin(), pieces.end(),
              [](const Arc& a, const Arc& b) { return a.start < b.start; });
    std::vector<Arc> merged;
    for (const Arc& piece : pieces) {
        // Touching pieces join too, so no empty gap is left between them.
        if (!merged.empty() && piece.start <= merged.back().start + merged.back().length) {
            float end =
                std::max(merged.back().start + merged.back().length, piece.start + piece.length);
            merged.back().length = end - merged.back().start;
        } else {
            merged.push_back(piece);
        }
    }
    return merged;
}

}  // namespace

float Wrap(float degrees) {
    float wrapped = Positive(degrees);
    // 190 becomes -170, while 180 stays.
    return wrapped > 180.0f ? wrapped - kFull : wrapped;
}

float Turn(float from, float to) {
    return Wrap(to - from);
}

bool Contains(const Arc& arc, float angle) {
    return Positive(angle - arc.start) <= arc.length;
}

std::vector<Arc> FreeArcs(const std::vector<Arc>& blocked) {
    std::vector<Arc> merged = Merged(blocked);
    // Without this, no blocks would yield no free arcs.
    if (merged.empty()) return {{0, kFull}};
    std::vector<Arc> free;
    for (std::size_t i = 0; i < merged.size(); ++i) {
        float end = merged[i].start + merged[i].length;
        // The last gap runs on to the first piece, a turn later.
        float next = i + 1 < merged.size() ? merged[i + 1].start : merged.front().start + kFull;
        if (next > end) free.push_back({Positive(end), next - end});
    }
    return free;
}

float NearestInside(const Arc& arc, float angle, float inset) {
    // Capped at half the length, so clamp's bounds cannot cross; a short arc yields its middle.
    float margin = std::min(inset, arc.length / 2);
    float along = Positive(angle - arc.start);
    // Outside the arc: the nearer end, measured both ways round.
    if (along > arc.length) along = (along - arc.length < kFull - along) ? arc.length : 0;
    return Wrap(arc.start + std::clamp(along, margin, arc.length - margin));
}

// The pointer is into the caller's vector and lasts only as long as its elements do.
const Arc* ArcHolding(const std::vector<Arc>& arcs, float angle) {
    for (const Arc& arc : arcs) {
        if (Contains(arc, angle)) return &arc;
    }
    return nullptr;
}

}  // namespace autoplay
