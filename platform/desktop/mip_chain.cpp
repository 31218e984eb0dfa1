/*
 * Builds the smaller levels of a picture by box averaging. SmallerLevels calls Halve on the base
 * and then on each level just made, and Halve asks Covered which rows and columns feed a pixel.
 * Nothing is shared between calls.
 */
#include "platform/desktop/mip_chain.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine::desktop {
namespace {

constexpr int kChannels = 4;

// The source pixels [first, last) that destination pixel `i` of `smaller` covers out of
// `larger`: two for an even size, up to three where an odd size does not halve evenly.
std::pair<int, int> Covered(int i, int larger, int smaller) {
    // The end is rounded up. From 5 to 2, pixel 0 takes [0, 3) and pixel 1 takes [2, 5), sharing
    // source pixel 2; from 4 to 2 they take [0, 2) and [2, 4).
    int first = i * larger / smaller;
    int last = ((i + 1) * larger + smaller - 1) / smaller;
    return {first, std::max(last, first + 1)};
}

MipLevel Halve(const MipLevel& from) {
    MipLevel to{std::max(1, from.width / 2), std::max(1, from.height / 2), {}};
    to.rgba.resize(static_cast<std::size_t>(to.width) * to.height * kChannels);
    std::uint8_t* out = to.rgba.data();
    for (int y = 0; y < to.height; ++y) {
        auto [top, bottom] = Covered(y, from.height, to.height);
        for (int x = 0; x < to.width; ++x) {
            auto [left, right] = Covered(x, from.width, to.width);
            unsigned sums[kChannels] = {};
            for (int sy = top; sy < bottom; ++sy) {
                const std::uint8_t* row =
                    from.rgba.data() + (static_cast<std::size_t>(sy) * from.width) * kChannels;
                for (int sx = left; sx < right; ++sx) {
                    for (int c = 0; c < kChannels; ++c) sums[c] += row[sx * kChannels + c];
                }
            }
            auto count = static_cast<unsigned>((bottom - top) * (right - left));
            // Half the count is added to round to nearest: a sum of 10 over 4 pixels gives (10 +
            // 2) / 4 = 3.
            for (int c = 0; c < kChannels; ++c) {
                *out++ = static_cast<std::uint8_t>((sums[c] + count / 2) / count);
            }
        }
    }
    return to;
}

}  // namespace

std::vector<MipLevel> SmallerLevels(const MipLevel& base) {
    std::vector<MipLevel> levels;
    // A 5 x 3 base gives 2 x 1, then 1 x 1; a 1 x 1 base gives nothing. The pointer is taken again
    // after each push_back, which may move the levels.
    for (const MipLevel* above = &base; above->width > 1 || above->height > 1;
         above = &levels.back()) {
        MipLevel next = Halve(*above);
        levels.push_back(std::move(next));
    }
    return levels;
}

}  // namespace engine::desktop
