#pragma once

namespace scenes {

// The track's speed as the eye takes it in: each rise is followed over about half a second
// rather than in a step, and a drop (a new run starts slow again) is taken at once.
class FeltSpeed {
  public:
    static constexpr float kRiseSeconds = 0.5f;
    // Where the look has changed as far as it goes: the starting speed plus six rises.
    static constexpr float kFullSpeed = 1.1f;

    // Follows `speed` over a frame of `seconds`; the speed now felt.
    float Follow(float speed, float seconds);
    float Speed() const { return felt_; }
    // 0 at the starting speed, 1 at kFullSpeed and above.
    float Share() const;

  private:
    float felt_ = -1.0f;  // below any speed: the first Follow takes the speed as it is
};

}  // namespace scenes
