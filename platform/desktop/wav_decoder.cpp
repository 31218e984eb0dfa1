#include "platform/desktop/wav_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine::desktop {
namespace {

struct WavBuffer {
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    ~WavBuffer() { SDL_FreeWAV(bytes); }
};

// SDL 2.26's stream drops frames from pieces of 32 KiB and more.
constexpr Uint32 kPieceBytes = 8 * 1024;

struct StreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

// Appends what the stream has converted so far.
bool Take(SDL_AudioStream& stream, std::vector<std::int16_t>& samples) {
    const int available = SDL_AudioStreamAvailable(&stream);
    const std::size_t had = samples.size();
    samples.resize(had + static_cast<std::size_t>(available) / sizeof(std::int16_t));
    const int got = SDL_AudioStreamGet(&stream, samples.data() + had, available);
    if (got < 0) return false;
    samples.resize(had + static_cast<std::size_t>(got) / sizeof(std::int16_t));
    return true;
}

// Puts `length` bytes through the stream, appending what comes out.
bool Convert(SDL_AudioStream& stream, const Uint8* bytes, Uint32 length,
             std::vector<std::int16_t>& samples) {
    for (Uint32 at = 0; at < length; at += kPieceBytes) {
        const auto piece = static_cast<int>(std::min(kPieceBytes, length - at));
        if (SDL_AudioStreamPut(&stream, bytes + at, piece) != 0 || !Take(stream, samples)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<SoundSamples> DecodeWav(const std::string& path, int rate, std::string& error) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_AudioSpec spec{};
    WavBuffer wav;
    if (!file || !SDL_LoadWAV_RW(file, 1, &spec, &wav.bytes, &wav.length)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SoundSamples sound;
    sound.channels = std::min<int>(spec.channels, 2);
    std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                           static_cast<Uint8>(sound.channels), rate));
    if (!stream) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // The file goes through in pieces, so a long track never has more than its own samples and
    // its file in memory at once (a whole-buffer conversion wants eight times the file). The
    // stream keeps its resampler's last frames back even when flushed, so a tenth of a second of
    // silence follows the file and the result is cut to the file's own length.
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8u * spec.channels;
    const auto frames = static_cast<std::size_t>(
        std::llround(static_cast<double>(wav.length / frameBytes) * rate / spec.freq));
    const std::size_t samples = frames * static_cast<std::size_t>(sound.channels);
    // Room for the silence's own frames too, so the vector never grows by doubling.
    sound.samples.reserve(samples + static_cast<std::size_t>(rate / 10 + 1024) *
                                        static_cast<std::size_t>(sound.channels));
    const std::vector<Uint8> silence(frameBytes * static_cast<Uint32>(spec.freq / 10),
                                     spec.format == AUDIO_U8 ? 0x80 : 0);
    if (!Convert(*stream, wav.bytes, wav.length, sound.samples) ||
        !Convert(*stream, silence.data(), static_cast<Uint32>(silence.size()), sound.samples) ||
        SDL_AudioStreamFlush(stream.get()) != 0 || !Take(*stream, sound.samples)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    sound.samples.resize(std::min(samples, sound.samples.size()));
    return sound;
}

}  // namespace engine::desktop
