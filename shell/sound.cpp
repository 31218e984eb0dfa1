/*
 * Plays effects and clicks as one-shots on one channel and separately stoppable sounds on a
 * second. The switch works by muting both channels, at start and whenever it is set, so those
 * one-shots are issued without checking it. Clips are picked by enum value, and a missing channel
 * or an index past the list throws.
 */
#include "shell/sound.h"

#include <stdexcept>
#include <string>

#include "progress/progress.h"

namespace {

// The channels come with the scene; a scene without them is a fault worth a clear message.
engine::AudioSource& Channel(const engine::Ref<engine::AudioSource>& channel, const char* field) {
    if (!channel) throw std::logic_error(std::string("Sound has no ") + field);
    return *channel;
}

template <typename Enum>
std::size_t Index(Enum value) {
    return static_cast<std::size_t>(value);
}

}  // namespace

bool Sound::IsEnabled() const {
    return Progress::SoundEnabled();
}

void Sound::SetEnabled(bool enabled) {
    Progress::SetSoundEnabled(enabled);
    UpdateSetting();
}

void Sound::UpdateSetting() {
    const bool muted = IsMuted();
    Effects().SetMute(muted);
    Loop().SetMute(muted);
}

void Sound::PlayButton(Button type) {
    Effects().PlayOneShot(buttonClips.at(Index(type)));
}

void Sound::Play(Others type, float volume) {
    // The volume stays on the channel: after an effect at 0.3, the next click also plays at 0.3.
    Effects().SetVolume(volume);
    Effects().PlayOneShot(otherClips.at(Index(type)));
}

void Sound::PlayLooping(Others type, float volume) {
    Loop().SetVolume(volume);
    Loop().PlayOneShot(otherClips.at(Index(type)));
}

void Sound::StopLooping() {
    Loop().Stop();
}

void Sound::Play(Cue cue) {
    Play(cueClips.at(Index(cue)));
}

void Sound::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    // Play(Cue) ends here too, so a clip passed in directly is likewise marked as a cue.
    Effects().PlayOneShot(clip, 1.0f, engine::OneShotKind::Cue);
}

void Sound::Play(engine::AudioSource& channel) {
    // UpdateSetting mutes only this object's two channels, so for a caller's own channel the
    // switch is tested at the start.
    if (IsEnabled()) channel.Play();
}

engine::AudioSource& Sound::Effects() const {
    return Channel(audioSource, "audioSource");
}
engine::AudioSource& Sound::Loop() const {
    return Channel(loopAudioSource, "loopAudioSource");
}

void Sound::OnCreate() {
    instance = this;
}

void Sound::OnStart() {
    UpdateSetting();
}
