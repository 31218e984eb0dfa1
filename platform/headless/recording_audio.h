#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace engine::headless {

// Silent audio that remembers what was played, for tests and the script driver.
class RecordingAudio : public AudioDevice {
  public:
    struct Played {
        double gameTime;
        std::string source;  // the channel's object path
        std::string clip;
        float volume;
        bool muted;
        bool oneShot;
    };

    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Update(const AudioSource&) override {}
    bool IsPlaying(const AudioSource& source) const override;
    void Forget(const AudioSource& source) override { playing_.erase(source.Id()); }

    const std::vector<Played>& History() const { return history_; }
    // Clips played audibly (not muted, volume above 0), in order.
    std::vector<std::string> AudibleClips() const;
    void Clear() { history_.clear(); }

  private:
    struct Playing {
        double startedAt;
        float length;
        bool loop;
    };
    void Record(const AudioSource& source, const AudioClip& clip, float volume, bool oneShot);

    std::vector<Played> history_;
    std::map<std::uint64_t, Playing> playing_;
};

}  // namespace engine::headless
