#pragma once

#include <cstdint>
#include <vector>

namespace engine::desktop {

// One level of a texture's mip chain: straight RGBA, 8 bits a channel, rows packed.
struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The levels below `base`, each half the one above (rounded down, at least 1 x 1) down to
// 1 x 1, every pixel the average of the pixels it covers. Made on the CPU because a driver that
// renders in software compiles its own blit shaders for glGenerateMipmap, which costs far more
// than averaging a small picture.
std::vector<MipLevel> SmallerLevels(const MipLevel& base);

}  // namespace engine::desktop
