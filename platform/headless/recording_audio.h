#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace engine::headless {

// Silent audio that remembers what was played, for tests and the script driver: the latest
// kHistoryLimit plays, so that a long run does not grow without bound.
class RecordingAudio : public AudioDevice {
  public:
    struct Played {
        double gameTime;
        std::string source;  // the channel's object path
        std::string clip;
        float volume;
        bool muted;
        bool oneShot;
        bool cue;  // a one-shot the music steps back under
    };

    static constexpr std::size_t kHistoryLimit = 4096;

    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                     OneShotKind kind) override;
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Update(const AudioSource&) override {}
    bool IsPlaying(const AudioSource& source) const override;
    void Forget(const AudioSource& source) override { playing_.erase(source.Id()); }

    // The latest plays, oldest first.
    const std::deque<Played>& History() const { return history_; }
    // Every play since the start or the last Clear, also those no longer in History().
    std::uint64_t PlayCount() const { return playCount_; }
    // Clips played audibly (not muted, volume above 0), in order.
    std::vector<std::string> AudibleClips() const;
    void Clear() {
        history_.clear();
        playCount_ = 0;
    }

  private:
    struct Playing {
        double startedAt;
        float length;
        bool loop;
    };
    void Record(const AudioSource& source, const AudioClip& clip, float volume, bool oneShot,
                bool cue);

    std::deque<Played> history_;
    std::uint64_t playCount_ = 0;
    std::map<std::uint64_t, Playing> playing_;
};

}  // namespace engine::headless
