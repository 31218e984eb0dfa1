#pragma once

#include <optional>
#include <random>
#include <vector>

#include "autoplay/ring_sight.h"
#include "autoplay/route.h"
#include "autoplay/skill.h"
#include "platform/ref.h"
#include "run/brick.h"
#include "run/game_manager.h"

namespace autoplay {

// Where the ball is and how close to a piece its centre may come.
struct BallSight {
    engine::Vec3 position;
    float angle;
    float rideRadius;
    float clearance;
};

// The steering half of the bot: once a fixed step it looks at the rings and rubies ahead and
// holds the left or right key as a player would. Like a player it needs a moment to react to
// each new ring, and now and then it reacts late; at high speed that is what ends a run.
class Pilot {
  public:
    explicit Pilot(std::uint32_t seed, Skill skill = Skill::Pilot())
        : random_(seed), skill_(skill) {}
    Pilot(std::uint32_t seed, Reflexes reflexes) : Pilot(seed, Skill{reflexes}) {}

    void Step(GameManager& game);
    // Lets go of the keys.
    static void Release();

  private:
    // A ring the pilot keeps an eye on: its shape and how fast it turns.
    struct Watched {
        engine::Ref<Brick> ring;
        RingShape shape;
        float angle = 0;
        float turnPerStep = 0;
        bool seen = false;
    };
    struct Seen {
        Brick* ring;
        RingSight sight;
        float turnPerStep;
    };

    Situation Look(GameManager& game);
    // The rings not yet passed, nearest first, and the nearest ruby still ahead.
    std::vector<Seen> LookAhead(GameManager& game, const BallSight& ball,
                                std::optional<RubySight>& ruby);
    void Focus(Brick& ring);
    Watched& Watch(Brick& ring);

    std::mt19937 random_;
    Skill skill_;
    engine::Ref<Brick> focus_;  // the ring the ball meets next
    int reactionLeft_ = 0;
    float aimOffset_ = 0;  // this ring's misjudgement, in degrees
    std::vector<Watched> watched_;
};

}  // namespace autoplay
