#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/desktop/wav_decoder.h"

struct SDL_Thread;

namespace engine::desktop {

// The engine's audio channels, mixed into interleaved stereo floats at a fixed rate. Every
// AudioSource that plays its own clip gets a channel of its own from a reserved pool, so its
// volume and mute can change while it plays (a music fade); one-shots take any free channel of
// the rest and keep the volume they started with.
//
// The mix is kept below full scale: the music (a looping channel of its own) steps back while
// a cue sounds, and a limiter at the end turns the whole mix down, at once, wherever it would go
// over its ceiling, coming back up smoothly afterwards. Below the ceiling it changes nothing.
//
// The game's thread plays and stops; the audio device's thread calls Mix. A clip is decoded on
// a thread of its own when it is first played, and kept: a channel that plays it waits, silent
// and counted as playing, until it is ready, so neither the game's frame nor the device ever
// waits for a file (the main music takes a frame's worth of time to convert).
class SoundMixer : public AudioDevice {
  public:
    static constexpr int kSourceChannels = 16;
    static constexpr int kOneShotChannels = 32;
    static constexpr int kOutputChannels = 2;
    // The loudest sample the mix gives: 1 dB under full scale.
    static constexpr float kCeiling = 0.891f;
    // The music's gain under a cue (about -8 dB), and how fast it gets there and back.
    static constexpr float kDuckedGain = 0.4f;
    static constexpr float kDuckSeconds = 0.03f;
    static constexpr float kUnduckSeconds = 0.35f;
    // How fast the limiter gives the mix its level back once the peak has passed.
    static constexpr float kLimiterReleaseSeconds = 0.15f;

    explicit SoundMixer(int rate) : rate_(rate) {}
    ~SoundMixer() override;
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                     OneShotKind kind) override;
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Update(const AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void Forget(const AudioSource& source) override;

    // Stops every channel at once; the output is silence from the next Mix on.
    void Silence();
    // Waits until every clip played so far is decoded (or has failed): for a caller that wants
    // the output exact from the next buffer on.
    void FinishDecoding();

    // Writes the next `frames` frames of the mix over `out` (kOutputChannels floats a frame,
    // within -kCeiling..kCeiling) and moves every playing channel on by as much. What the audio
    // device's callback plays; any thread.
    void Mix(float* out, int frames);

    // The gain a source plays at.
    static float Gain(float volume, bool mute);

  private:
    // A clip being decoded, decoded, or that cannot be; its samples are written once, before
    // `state` says Ready, and never change again.
    struct Sound {
        enum State { kDecoding, kReady, kFailed };
        std::string path;
        int rate = 0;
        std::atomic<State> state{kDecoding};
        SoundSamples samples;
        // The game's thread only; null once waited for. An SDL thread, since SDL keeps the error
        // a failed decoding sets per thread and frees it only for threads it made.
        SDL_Thread* decoding = nullptr;
    };
    struct Channel {
        const Sound* sound = nullptr;  // null while the channel is free
        std::size_t frame = 0;         // the next frame to mix
        float gain = 1;
        bool loop = false;
        bool cue = false;  // a one-shot the music steps back under
    };

    // The clip's sound, its decoding started if need be; null for a clip that cannot play.
    const Sound* SoundOf(const AudioClip& clip);
    int ChannelFor(const AudioSource& source);  // with mutex_ held
    static void MixChannel(Channel& channel, float* out, int frames);
    // With mutex_ held: whether a cue is sounding, and the music's share of the mix.
    bool CueSounding() const;
    bool IsMusic(const Channel& channel) const;
    // Adds the music, stepping back under cues, from music_ into `out`.
    void AddDuckedMusic(float* out, int frames, bool cue);
    void Limit(float* out, int frames);
    static int Decode(void* sound);  // the decoding thread's body

    const int rate_;
    // The device's thread only (under mutex_): the music's own buffer, its current gain under
    // cues, and the limiter's current gain.
    std::vector<float> music_;
    float duckGain_ = 1;
    float limiterGain_ = 1;
    // The game's thread only: every clip asked for, by path.
    std::unordered_map<std::string, std::unique_ptr<Sound>> sounds_;

    mutable std::mutex mutex_;  // guards channels_, which the device's thread mixes
    std::array<Channel, kSourceChannels + kOneShotChannels> channels_{};
    // The game's thread only. Source id per reserved channel; 0 when the channel is free.
    std::array<std::uint64_t, kSourceChannels> owners_{};
    std::unordered_map<std::uint64_t, int> sourceChannels_;  // source id -> its channel
};

}  // namespace engine::desktop
