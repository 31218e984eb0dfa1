#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's one seedable generator. Integer ranges exclude the maximum; float ranges include
// both ends. The same seed gives the same sequence on every machine.
class Random {
  public:
    static void Seed(std::uint32_t seed);
    // Uniform in [min, max); min when the range is empty.
    static int Range(int min, int max);
    // Uniform in [min, max].
    static float Range(float min, float max);
    // Uniform in [0, 1].
    static float Value();

  private:
    static std::mt19937& Generator();
};

}  // namespace engine
