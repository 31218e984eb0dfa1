#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/active_instance.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"

// The game's sound effects and the persisted sound switch ("sound_enabled", on unless stored
// off). Reached through `instance`, which the newest Sound sets on itself.
class Sound : public engine::ComponentOf<Sound> {
  public:
    enum class Button : std::int32_t { Default = 0 };
    enum class Others : std::int32_t { Break = 0, Scored = 1, Collect = 2 };
    // The moments of a run that the music steps back for.
    enum class Cue : std::int32_t { Tick = 0, GameOver = 1, Revive = 2 };

    engine::Ref<engine::AudioSource> audioSource;      // every effect and click, as one-shots
    engine::Ref<engine::AudioSource> loopAudioSource;  // PlayLooping and StopLooping only
    std::vector<std::shared_ptr<engine::AudioClip>> buttonClips;  // indexed by Button
    std::vector<std::shared_ptr<engine::AudioClip>> otherClips;   // indexed by Others
    std::vector<std::shared_ptr<engine::AudioClip>> cueClips;     // indexed by Cue

    static inline engine::ActiveInstance<Sound> instance;

    bool IsEnabled() const;
    bool IsMuted() const { return !IsEnabled(); }
    void SetEnabled(bool enabled);
    // Mutes both channels when the switch is off, unmutes them when it is on.
    void UpdateSetting();

    // At the channel's current volume, which the last effect set.
    void PlayButton(Button type);
    void Play(Others type, float volume);
    // A one-shot on the second channel (it does not loop).
    void PlayLooping(Others type, float volume);
    void StopLooping();
    // A cue, at the channel's current volume, with the music stepping back while it sounds.
    void Play(Cue cue);
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    // Starts a channel of the caller's own when the switch is on.
    void Play(engine::AudioSource& channel);

    void OnCreate() override;
    void OnStart() override;

  private:
    engine::AudioSource& Effects() const;
    engine::AudioSource& Loop() const;
};
