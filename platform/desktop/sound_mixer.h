#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/desktop/wav_decoder.h"

namespace engine::desktop {

// The engine's audio channels, mixed into interleaved stereo floats at a fixed rate. Every
// AudioSource that plays its own clip gets a channel of its own from a reserved pool, so its
// volume and mute can change while it plays (a music fade); one-shots take any free channel of
// the rest and keep the volume they started with. Clips are decoded on first use and kept.
//
// The game's thread plays and stops; the audio device's thread calls Mix. Decoding happens on
// the game's thread outside the lock, so the device never waits for a file.
class SoundMixer : public AudioDevice {
  public:
    static constexpr int kSourceChannels = 16;
    static constexpr int kOneShotChannels = 32;
    static constexpr int kOutputChannels = 2;

    explicit SoundMixer(int rate) : rate_(rate) {}
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Update(const AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void Forget(const AudioSource& source) override;

    // Stops every channel at once; the output is silence from the next Mix on.
    void Silence();

    // Writes the next `frames` frames of the mix over `out` (kOutputChannels floats a frame,
    // clipped to -1..1) and moves every playing channel on by as much. What the audio device's
    // callback plays; any thread.
    void Mix(float* out, int frames);

    int Rate() const { return rate_; }
    // The gain a source plays at.
    static float Gain(float volume, bool mute);

  private:
    struct Channel {
        const SoundSamples* sound = nullptr;  // null while the channel is free
        std::size_t frame = 0;                // the next frame to mix
        float gain = 1;
        bool loop = false;
    };

    const SoundSamples* Samples(const AudioClip& clip);
    int ChannelFor(const AudioSource& source);  // with mutex_ held
    static void MixChannel(Channel& channel, float* out, int frames);

    const int rate_;
    // Decoded clips by path; null for a file that cannot be decoded (reported once).
    std::unordered_map<std::string, std::unique_ptr<const SoundSamples>> sounds_;

    mutable std::mutex mutex_;  // guards channels_, which the device's thread mixes
    std::array<Channel, kSourceChannels + kOneShotChannels> channels_{};
    // The game's thread only. Source id per reserved channel; 0 when the channel is free.
    std::array<std::uint64_t, kSourceChannels> owners_{};
    std::unordered_map<std::uint64_t, int> sourceChannels_;  // source id -> its channel
};

}  // namespace engine::desktop
