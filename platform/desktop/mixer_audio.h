#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/start_status.h"

struct Mix_Chunk;

namespace engine::desktop {

// The engine's audio channels on SDL_mixer. Every AudioSource that plays its own clip gets a
// mixer channel of its own from a reserved pool, so its volume and mute can change while it
// plays (a music fade); one-shots take any free channel of the rest and keep the volume they
// started with. Clips are decoded once and kept.
class MixerAudio : public AudioDevice {
  public:
    static constexpr int kSourceChannels = 16;
    static constexpr int kOneShotChannels = 32;

    // Opens the audio device; null, with the reason in `status`, when there is none.
    static std::unique_ptr<MixerAudio> Open(StartStatus& status);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Update(const AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void Forget(const AudioSource& source) override;

    // Stops every channel at once without closing the device, which then plays silence: for a
    // process that is about to end and leaves the device to the system.
    void Silence();

    // The mixer volume (0..128) a source plays at.
    static int MixerVolume(float volume, bool mute);

  private:
    MixerAudio() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);
    int ChannelFor(const AudioSource& source);

    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    // Source id per reserved channel; 0 when the channel is free.
    std::vector<std::uint64_t> owners_ = std::vector<std::uint64_t>(kSourceChannels, 0);
    std::unordered_map<std::uint64_t, int> channels_;  // source id -> its channel
};

}  // namespace engine::desktop
