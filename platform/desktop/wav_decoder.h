#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::desktop {

// A sound ready to mix: 16-bit samples at the mixer's rate, one or two channels interleaved.
// Mono stays mono: the mixer spreads it over both speakers, at half the memory.
struct SoundSamples {
    int channels = 1;
    std::vector<std::int16_t> samples;

    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// Reads a WAV file (any encoding SDL knows: PCM, float, ADPCM, A-law, mu-law) and converts it to
// `rate` frames a second; nothing, with the reason in `error`, when the file cannot be decoded.
std::optional<SoundSamples> DecodeWav(const std::string& path, int rate, std::string& error);

}  // namespace engine::desktop
