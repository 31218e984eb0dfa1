#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"

namespace engine {

// A sound loaded from assets/sounds. The backend keeps the decoded samples; the engine knows the
// name and the length.
struct AudioClip {
    std::string name;  // file name without extension
    std::string path;
    float length = 0;  // seconds; 0 when unknown

    // The clip "click" is assets/sounds/click.wav. Missing files are reported on the
    // error log and give a clip that plays silence.
    static std::shared_ptr<AudioClip> Load(const std::string& name);
};

class AudioSource;

// What a one-shot is to the mix: an effect, mixed in with the rest, or a cue (a countdown's tick,
// the end of a run), under which the music steps back so that it is heard.
enum class OneShotKind { Effect, Cue };

// Plays sources on a device. The desktop backend mixes them; the headless one records them.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                             OneShotKind kind) = 0;
    virtual void Play(const AudioSource& source) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    // Volume, mute or the loop flag of a playing source changed.
    virtual void Update(const AudioSource& source) = 0;
    virtual bool IsPlaying(const AudioSource& source) const = 0;
    virtual void Forget(const AudioSource& source) = 0;

    static void Set(AudioDevice* device);  // null means silence
    static AudioDevice* Get();
};

// A channel: one clip that can play and loop, plus one-shots on top, with a volume and a mute.
class AudioSource : public ComponentOf<AudioSource> {
  public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnStart = false;

    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f,
                     OneShotKind kind = OneShotKind::Effect);
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    // Identity for backends, unique for the life of the process and never 0 (which backends may
    // use for "no source"), however the source was made.
    std::uint64_t Id() const { return id_; }

    void OnStart() override;
    void OnDisable() override;

  private:
    float volume_ = 1.0f;
    bool mute_ = false;
    std::uint64_t id_;
};

}  // namespace engine
