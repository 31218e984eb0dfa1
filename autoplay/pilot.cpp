// The bot's steering: a player's hands on the keys.
//
// Guarantees: the pilot plays through the left and right keys only, as a player would, and lets
// go of both whenever it does not steer (a player who never steers, or one still taking in a new
// ring). Its choices follow from the game's state and its own seeded draws alone, so that a
// seeded run plays the same every time, and a true aim draws nothing. Like a player it takes in
// each new ring after a delay drawn from its reflexes, now and then a long one, and may misjudge
// each ring's way through by a normal error.
//
// How: once a fixed step it looks at the ball and at the two nearest rings not yet passed. Each
// ring's shape is read once; its turn per step is measured from one look to the next and followed
// up to kPredictSteps ahead, so that its openings are where they will be when the ball gets
// there. ChooseHeading picks the heading from that Situation, and the key towards it is held
// while the turn left is more than half a key step.
//
// Data: the seeded random engine and the skill; the ring in focus, the steps of reaction left and
// this ring's misjudgement; the rings watched, with their shape and last angle.
#include "autoplay/pilot.h"

#include <algorithm>
#include <cmath>

#include "platform/input.h"
#include "platform/physics.h"
#include "run/pipe.h"
#include "run/player.h"
#include "run/ruby.h"
#include "run/track_measures.h"

namespace autoplay {
namespace {

constexpr float kDeadBand = track::kDegreesPerKeyStep / 2;
constexpr float kMargin = 0.05f;  // kept between the ball and a piece, beyond its radius
constexpr float kInset = 3.0f;    // degrees kept inside an opening's edges
// How far ahead a ring's turning is followed; further out it is a guess anyway.
constexpr float kPredictSteps = 12.0f;
// Only the next two rings matter for the way through; rings this far behind are gone for good.
constexpr std::size_t kRingsWatched = 2;
constexpr float kWellBehind = 3.0f;

BallSight LookAtBall(const Player& player) {
    const engine::Transform& t = player.GetTransform();
    BallSight ball{};
    ball.position = t.Position();
    ball.angle = glm::degrees(std::atan2(ball.position.y, ball.position.x));
    ball.rideRadius = glm::length(engine::Vec2(ball.position.x, ball.position.y));
    float radius = 0;
    if (auto* hit = player.GetComponent<engine::SphereCollider>()) {
        radius = hit->radius * std::fabs(t.LossyScale().x);
    }
    ball.clearance = radius + kMargin;
    return ball;
}

std::vector<Arc> Shifted(std::vector<Arc> arcs, float by) {
    for (Arc& arc : arcs) arc.start += by;
    return arcs;
}

}  // namespace

void Pilot::Release() {
    engine::Input::SetKey(engine::Key::Left, false);
    engine::Input::SetKey(engine::Key::Right, false);
}

void Pilot::Step(GameManager& game) {
    if (!skill_.steers) {
        Release();
        return;
    }
    Situation situation = Look(game);
    if (reactionLeft_ > 0) {
        --reactionLeft_;
        Release();
        return;
    }
    float turn = Turn(situation.ball, ChooseHeading(situation) + aimOffset_);
    engine::Input::SetKey(engine::Key::Right, turn > kDeadBand);
    engine::Input::SetKey(engine::Key::Left, turn < -kDeadBand);
}

void Pilot::Focus(Brick& ring) {
    if (focus_.Get() == &ring) return;
    focus_ = &ring;
    const Reflexes& r = skill_.reflexes;
    bool lapse = std::bernoulli_distribution(r.lapseChance)(random_);
    reactionLeft_ = lapse ? std::uniform_int_distribution(r.lapseMin, r.lapseMax)(random_)
                          : std::uniform_int_distribution(r.reactionMin, r.reactionMax)(random_);
    // No draw for a true aim, so the pilot's own choices stay what they always were.
    if (skill_.aimError > 0) aimOffset_ = std::normal_distribution(0.0f, skill_.aimError)(random_);
}

Pilot::Watched& Pilot::Watch(Brick& ring) {
    std::erase_if(watched_, [](const Watched& w) { return !w.ring; });
    for (Watched& w : watched_) {
        if (w.ring.Get() == &ring) return w;
    }
    return watched_.emplace_back(Watched{&ring, ShapeOf(ring)});
}

std::vector<Pilot::Seen> Pilot::LookAhead(GameManager& game, const BallSight& ball,
                                          std::optional<RubySight>& ruby) {
    std::vector<std::pair<float, Brick*>> byDistance;
    for (engine::SceneObject* child : game.brickRegion->Children()) {
        if (Brick* ring = child->GetComponent<Brick>()) {
            float z = ring->GetTransform().Position().z;
            if (z > ball.position.z - kWellBehind) byDistance.emplace_back(z, ring);
        } else if (const Ruby* gem = child->GetComponent<Ruby>(); gem && !gem->collected) {
            RubySight seen = LookAt(*gem);
            if (seen.z > ball.position.z && (!ruby || seen.z < ruby->z)) ruby = seen;
        }
    }
    std::sort(byDistance.begin(), byDistance.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Seen> rings;
    for (const auto& [z, ring] : byDistance) {
        if (rings.size() == kRingsWatched) break;
        Watched& watched = Watch(*ring);
        RingSight sight = LookAt(watched.shape, *ring, ball.rideRadius, ball.clearance);
        // Degrees per step it turned since the last look.
        watched.turnPerStep = watched.seen ? Turn(watched.angle, sight.angle) : 0.0f;
        watched.angle = sight.angle;
        watched.seen = true;
        if (sight.back + ball.clearance < ball.position.z) continue;  // just passed
        rings.push_back({ring, sight, watched.turnPerStep});
    }
    return rings;
}

Situation Pilot::Look(GameManager& game) {
    BallSight ball = LookAtBall(*game.player);
    float speed = std::max(Pipe::MOVE_SPEED, 1e-3f);
    std::optional<RubySight> ruby;
    std::vector<Seen> rings = LookAhead(game, ball, ruby);
    auto ahead = [&](const Seen& seen) {
        RingAhead ring;
        // Contacts are felt along a whole step's travel: the ball has to be in the opening by
        // the start of the step in which the ring reaches it, so only whole steps count.
        ring.stepsAway =
            std::floor((seen.sight.front - (ball.position.z + ball.clearance)) / speed);
        // Where its openings will be when the ball gets there, if it keeps turning.
        float shift = seen.turnPerStep * std::clamp(ring.stepsAway, 0.0f, kPredictSteps);
        ring.open = FreeArcs(Shifted(seen.sight.blocked, shift));
        return ring;
    };

    Situation s;
    s.ball = ball.angle;
    s.turnPerStep = track::kDegreesPerKeyStep;
    s.inset = kInset;
    if (!rings.empty()) {
        Focus(*rings[0].ring);
        s.next = ahead(rings[0]);
        if (rings.size() > 1) s.afterNext = ahead(rings[1]);
    }
    s.reactionSteps = static_cast<float>(reactionLeft_);
    if (ruby && (rings.empty() || ruby->z < rings[0].sight.front)) {
        s.ruby = RubyAhead{ruby->angle, (ruby->z - ball.position.z) / speed};
    }
    return s;
}

}  // namespace autoplay
