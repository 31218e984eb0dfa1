#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/active_instance.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

// The background track of a scene and the persisted music switch ("music_enabled", on unless
// stored off). A change of track fades the old one out before the new one starts.
class Music : public engine::ComponentOf<Music> {
  public:
    enum class Type : std::int32_t { None = 0, MainMusic = 1 };

    engine::Ref<engine::AudioSource> audioSource;
    static inline engine::ActiveInstance<Music> instance;
    float maxVolume = 1.0f;                                      // where a new track starts
    std::vector<std::shared_ptr<engine::AudioClip>> musicClips;  // indexed by Type; 0 unused

    bool IsEnabled() const;
    bool IsMuted() const { return !IsEnabled(); }
    void SetEnabled(bool enabled, bool updateMusic);
    // Nothing for None or for the track that is playing already; otherwise the fade and start.
    void Play(Type type);
    void Play() { Play(currentType); }
    void Stop();

    void OnCreate() override;

  private:
    void UpdateSetting();
    engine::Routine ChangeTrack(Type type);
    engine::AudioSource& Channel() const;

    Type currentType = Type::None;
};
