/*
 * Draws integers and floats from one shared generator, so each draw advances the sequence the next
 * caller sees, and registers a reset to seed 1 with the process state.
 */
#include "platform/random.h"
#include "platform/process_state.h"

namespace engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator(1);
    return generator;
}

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Lemire's multiply-shift: unbiased enough for games and identical across standard libraries,
    // unlike std::uniform_int_distribution.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // The 64-bit product cannot overflow. Range(0, 10) turns a draw of 2147483648 into 5 and the
    // largest draw, 4294967295, into 9, so max is not reached.
    auto scaled = (static_cast<std::uint64_t>(Generator()()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(scaled));
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(Generator()()) / 4294967295.0);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

namespace {
const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { Random::Seed(1); }};
}  // namespace

}  // namespace engine
