/*
 * Plays one background track at a time, changing it in a routine that fades the volume down in
 * steps, then swaps the clip and starts it. The switch is stored through Progress and read when a
 * new track is ready to start or the setting is applied.
 */
#include "shell/music.h"

#include <stdexcept>

#include "progress/progress.h"

namespace {

constexpr float kFadeStep = 0.2f;
constexpr float kSilentEnough = 0.1f;
constexpr double kFadeStepSeconds = 0.1;

}  // namespace

bool Music::IsEnabled() const {
    return Progress::MusicEnabled();
}

void Music::SetEnabled(bool enabled, bool updateMusic) {
    Progress::SetMusicEnabled(enabled);
    if (updateMusic) UpdateSetting();
}

void Music::Play(Type type) {
    if (type == Type::None) return;
    if (type == currentType && Channel().IsPlaying()) return;
    StartRoutine(ChangeTrack(type));
}

void Music::Stop() {
    Channel().Stop();
}

void Music::OnCreate() {
    instance = this;
}

void Music::UpdateSetting() {
    if (!audioSource) return;
    if (IsEnabled()) {
        Play();
    } else {
        audioSource->Stop();
    }
}

engine::Routine Music::ChangeTrack(Type type) {
    // From 1.0 the volume takes five steps of 0.2 to fall below 0.1, about half a second.
    while (Channel().Volume() >= kSilentEnough) {
        Channel().SetVolume(Channel().Volume() - kFadeStep);
        co_await engine::WaitSeconds{kFadeStepSeconds};
    }
    engine::AudioSource& channel = Channel();
    channel.Stop();
    // Track and clip are set even with music off, so enabling it later can start this track
    // through Play().
    currentType = type;
    channel.clip = musicClips.at(static_cast<std::size_t>(type));
    // Volume first: the new track is heard at full volume from its first sample.
    channel.SetVolume(maxVolume);
    if (IsEnabled()) channel.Play();
}

engine::AudioSource& Music::Channel() const {
    if (!audioSource) throw std::logic_error("Music has no audioSource");
    return *audioSource;
}
