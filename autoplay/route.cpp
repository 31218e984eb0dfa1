// Where the bot steers.
//
// Guarantees: before a ring, the heading lies inside one of the ring's openings, at least `inset`
// from its edges where the opening is that wide, unless a ruby detour is taken, and one is taken
// only when the ball reaches the ruby in time and still turns to that heading before the ring,
// steps to spare. Inside a ring the ball keeps to the opening it is in. With no ring or no opening
// ahead it heads for the ruby, if any, or keeps its angle.
//
// How: a few candidates in each opening of the next ring (nearest the ball, its middle, and
// towards each opening of the ring after) are weighed by the steps of turning they take, a share
// of the turning on to the ring after, and a heavy penalty for every step by which either turn
// would come late, the pilot's reaction included; the cheapest wins.
//
// Data: only the Situation: angles in degrees around the tube, distances in fixed steps.
#include "autoplay/route.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace autoplay {
namespace {

// Lateness is far worse than a longer way round.
constexpr float kLatePenalty = 100.0f;
// The ring after next matters, but less than the next one.
constexpr float kLookaheadWeight = 0.3f;
// Steps kept in hand when a ruby detour is weighed against the ring after it.
constexpr float kDetourSlack = 2.0f;

float StepsBetween(float from, float to, float turnPerStep) {
    return std::fabs(Turn(from, to)) / turnPerStep;
}

// The nearest angle of any opening, and how many steps away it is.
float NearestOpen(const std::vector<Arc>& open, float from, float inset) {
    float best = from;
    float bestTurn = std::numeric_limits<float>::max();
    for (const Arc& arc : open) {
        float candidate = NearestInside(arc, from, inset);
        float turn = std::fabs(Turn(from, candidate));
        if (turn < bestTurn) {
            bestTurn = turn;
            best = candidate;
        }
    }
    return best;
}

float Cost(const Situation& s, float candidate) {
    float toNext = StepsBetween(s.ball, candidate, s.turnPerStep);
    float late = std::max(0.0f, toNext + s.reactionSteps - s.next->stepsAway);
    float cost = toNext;
    if (s.afterNext && !s.afterNext->open.empty()) {
        float onward = NearestOpen(s.afterNext->open, candidate, s.inset);
        float toAfter = StepsBetween(candidate, onward, s.turnPerStep);
        late += std::max(0.0f, toAfter - (s.afterNext->stepsAway - s.next->stepsAway));
        cost += kLookaheadWeight * toAfter;
    }
    return cost + kLatePenalty * late;
}

// Where in each opening of the next ring the ball could go through.
std::vector<float> Candidates(const Situation& s) {
    std::vector<float> candidates;
    for (const Arc& arc : s.next->open) {
        candidates.push_back(NearestInside(arc, s.ball, s.inset));
        candidates.push_back(NearestInside(arc, arc.Middle(), s.inset));
        if (!s.afterNext) continue;
        for (const Arc& onward : s.afterNext->open) {
            float towards = NearestInside(onward, arc.Middle(), s.inset);
            candidates.push_back(NearestInside(arc, towards, s.inset));
        }
    }
    return candidates;
}

float ThroughNextRing(const Situation& s) {
    float best = s.ball;
    float bestCost = std::numeric_limits<float>::max();
    for (float candidate : Candidates(s)) {
        float cost = Cost(s, candidate);
        if (cost < bestCost) {
            bestCost = cost;
            best = candidate;
        }
    }
    return best;
}

bool RubyFitsBefore(const Situation& s, float heading) {
    const RubyAhead& ruby = *s.ruby;
    float toRuby = StepsBetween(s.ball, ruby.angle, s.turnPerStep);
    float onward = StepsBetween(ruby.angle, heading, s.turnPerStep);
    return toRuby + s.reactionSteps < ruby.stepsAway &&
           onward + kDetourSlack < s.next->stepsAway - ruby.stepsAway;
}

}  // namespace

float ChooseHeading(const Situation& s) {
    if (!s.next || s.next->open.empty()) {
        return s.ruby ? s.ruby->angle : s.ball;
    }
    if (s.next->stepsAway <= 0) {
        // Inside the ring: stay in this opening, clear of its edges as it turns, leaning
        // towards the way through the ring after it.
        const Arc* holding = ArcHolding(s.next->open, s.ball);
        if (!holding) return NearestOpen(s.next->open, s.ball, s.inset);
        float onward = s.afterNext && !s.afterNext->open.empty()
                           ? NearestOpen(s.afterNext->open, s.ball, s.inset)
                           : s.ball;
        return NearestInside(*holding, onward, s.inset);
    }
    float heading = ThroughNextRing(s);
    if (s.ruby && s.ruby->stepsAway > 0 && RubyFitsBefore(s, heading)) return s.ruby->angle;
    return heading;
}

}  // namespace autoplay
