#include "platform/headless/recording_audio.h"

#include "platform/scene_object.h"
#include "platform/time.h"

namespace engine::headless {

void RecordingAudio::Record(const AudioSource& source, const AudioClip& clip, float volume,
                            bool oneShot, bool cue) {
    if (history_.size() == kHistoryLimit) history_.pop_front();
    history_.push_back(
        {Time::GameTime(), source.Object().Path(), clip.name, volume, source.Mute(), oneShot, cue});
    ++playCount_;
}

void RecordingAudio::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                                 OneShotKind kind) {
    Record(source, clip, volume, true, kind == OneShotKind::Cue);
}

void RecordingAudio::Play(const AudioSource& source) {
    Record(source, *source.clip, source.Volume(), false, false);
    playing_[source.Id()] = {Time::RealTime(), source.clip->length, source.loop};
}

void RecordingAudio::Stop(const AudioSource& source) {
    playing_.erase(source.Id());
}

bool RecordingAudio::IsPlaying(const AudioSource& source) const {
    auto it = playing_.find(source.Id());
    if (it == playing_.end()) return false;
    const Playing& p = it->second;
    // A clip of unknown length plays until it is stopped.
    return p.loop || p.length <= 0 || Time::RealTime() < p.startedAt + p.length;
}

std::vector<std::string> RecordingAudio::AudibleClips() const {
    std::vector<std::string> clips;
    for (const Played& played : history_) {
        if (!played.muted && played.volume > 0) clips.push_back(played.clip);
    }
    return clips;
}

}  // namespace engine::headless
