/*
 * Sound sources as components in front of one process-wide device that does the playing. A source
 * holds its settings and an id, and forwards plays, stops and changes to the current device; with
 * none installed the settings are still kept. Clips are found by name, and their length comes from
 * the WAV header without decoding samples.
 */
#include "platform/audio.h"

#include <algorithm>
#include <atomic>
#include <fstream>

#include "platform/assets.h"
#include "platform/log.h"

namespace engine {
namespace {

AudioDevice*& Device() {
    static AudioDevice* device = nullptr;
    return device;
}

std::uint64_t NextSourceId() {
    // Atomic, so sources made on different threads still get different ids.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Reads the length of a PCM WAV file from its header; 0 when it is something else.
float WavLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" ||
        std::string(riff + 8, 4) != "WAVE") {
        return 0;
    }
    std::uint32_t byteRate = 0;
    char header[8];
    // Each chunk has an 8-byte header, an id and a size, then its body. Unknown chunks are skipped
    // until "data", whose size over the byte rate gives seconds: 352800 bytes at 176400 per second
    // is 2 s.
    while (in.read(header, 8)) {
        std::uint32_t size;
        std::copy(header + 4, header + 8, reinterpret_cast<char*>(&size));
        std::string id(header, 4);
        if (id == "fmt ") {
            char fmt[16];
            if (size < 16 || !in.read(fmt, 16)) return 0;
            std::copy(fmt + 8, fmt + 12, reinterpret_cast<char*>(&byteRate));
            // Chunk bodies are padded to an even length. With 16 bytes already read, a size of 17
            // leaves one byte and one of padding, so 2 are skipped.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // A data chunk that comes before the format chunk finds the byte rate still 0 and
            // gives an unknown length.
            return byteRate ? static_cast<float>(size) / byteRate : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    auto path = Assets::Path("sounds/" + name + ".wav");
    if (std::filesystem::exists(path)) {
        clip->path = path.string();
        clip->length = WavLength(clip->path);
        return clip;
    }
    Log::Error("sound \"" + name + "\" not found in " + Assets::Path("sounds").string());
    // Not null but a clip with an empty path and length 0, so callers can use the result
    // unchecked.
    return clip;
}

void AudioDevice::Set(AudioDevice* device) {
    Device() = device;
}
AudioDevice* AudioDevice::Get() {
    return Device();
}

AudioSource::AudioSource() : id_(NextSourceId()) {}

// A copy (a template's source spawned) plays what the original would, as a source of its own.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf(other),
      clip(other.clip),
      loop(other.loop),
      playOnStart(other.playOnStart),
      volume_(other.volume_),
      mute_(other.mute_),
      id_(NextSourceId()) {}

AudioSource::~AudioSource() {
    // Runs while the source's members still exist, so the device can still read its id.
    if (AudioDevice* device = Device()) device->Forget(*this);
}

void AudioSource::Play() {
    if (AudioDevice* device = Device(); device && clip) device->Play(*this);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale,
                              OneShotKind kind) {
    if (AudioDevice* device = Device(); device && oneShot) {
        // The volume is fixed at this moment: a source at 0.5 with a scale of 0.5 passes 0.25.
        device->PlayOneShot(*this, *oneShot, volume_ * volumeScale, kind);
    }
}

void AudioSource::Stop() {
    if (AudioDevice* device = Device()) device->Stop(*this);
}

bool AudioSource::IsPlaying() const {
    AudioDevice* device = Device();
    return device && device->IsPlaying(*this);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* device = Device()) device->Update(*this);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (AudioDevice* device = Device()) device->Update(*this);
}

void AudioSource::OnStart() {
    if (playOnStart) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
