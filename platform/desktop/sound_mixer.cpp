#include "platform/desktop/sound_mixer.h"

#include <algorithm>
#include <cstddef>

#include "platform/log.h"

namespace engine::desktop {

float SoundMixer::Gain(float volume, bool mute) {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

const SoundSamples* SoundMixer::Samples(const AudioClip& clip) {
    if (clip.path.empty()) return nullptr;  // a missing clip, already reported: silence
    auto it = sounds_.find(clip.path);
    if (it != sounds_.end()) return it->second.get();
    std::string error;
    std::optional<SoundSamples> decoded = DecodeWav(clip.path, rate_, error);
    if (!decoded) Log::Error("sound " + clip.path + " cannot be decoded: " + error);
    auto& slot = sounds_[clip.path];
    if (decoded) slot = std::make_unique<const SoundSamples>(std::move(*decoded));
    return slot.get();
}

void SoundMixer::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) {
    const SoundSamples* sound = Samples(clip);
    if (!sound || source.Mute()) return;
    std::lock_guard lock(mutex_);
    auto free = std::find_if(channels_.begin() + kSourceChannels, channels_.end(),
                             [](const Channel& channel) { return !channel.sound; });
    // Every channel busy: the effect is dropped, as a phone's mixer would.
    if (free != channels_.end()) *free = Channel{sound, 0, Gain(volume, false), false};
}

int SoundMixer::ChannelFor(const AudioSource& source) {
    if (auto it = sourceChannels_.find(source.Id()); it != sourceChannels_.end()) {
        return it->second;
    }
    // A free reserved channel, else one whose owner has stopped playing.
    int channel = -1;
    for (int i = 0; i < kSourceChannels && channel < 0; ++i) {
        if (owners_[static_cast<std::size_t>(i)] == 0) channel = i;
    }
    for (int i = 0; i < kSourceChannels && channel < 0; ++i) {
        if (!channels_[static_cast<std::size_t>(i)].sound) channel = i;
    }
    if (channel < 0) return -1;
    std::uint64_t& owner = owners_[static_cast<std::size_t>(channel)];
    if (owner) sourceChannels_.erase(owner);
    owner = source.Id();
    sourceChannels_[source.Id()] = channel;
    return channel;
}

void SoundMixer::Play(const AudioSource& source) {
    const SoundSamples* sound = source.clip ? Samples(*source.clip) : nullptr;
    if (!sound) return;
    int channel = -1;
    {
        std::lock_guard lock(mutex_);
        channel = ChannelFor(source);
        if (channel >= 0) {
            channels_[static_cast<std::size_t>(channel)] =
                Channel{sound, 0, Gain(source.Volume(), source.Mute()), source.loop};
        }
    }
    if (channel < 0) Log::Error("no free audio channel for " + source.clip->name);
}

void SoundMixer::Stop(const AudioSource& source) {
    auto it = sourceChannels_.find(source.Id());
    if (it == sourceChannels_.end()) return;
    std::lock_guard lock(mutex_);
    channels_[static_cast<std::size_t>(it->second)] = {};
}

void SoundMixer::Update(const AudioSource& source) {
    auto it = sourceChannels_.find(source.Id());
    if (it == sourceChannels_.end()) return;
    std::lock_guard lock(mutex_);
    Channel& channel = channels_[static_cast<std::size_t>(it->second)];
    channel.gain = Gain(source.Volume(), source.Mute());
    channel.loop = source.loop;
}

bool SoundMixer::IsPlaying(const AudioSource& source) const {
    auto it = sourceChannels_.find(source.Id());
    if (it == sourceChannels_.end()) return false;
    std::lock_guard lock(mutex_);
    return channels_[static_cast<std::size_t>(it->second)].sound != nullptr;
}

void SoundMixer::Forget(const AudioSource& source) {
    auto it = sourceChannels_.find(source.Id());
    if (it == sourceChannels_.end()) return;
    {
        std::lock_guard lock(mutex_);
        channels_[static_cast<std::size_t>(it->second)] = {};
    }
    owners_[static_cast<std::size_t>(it->second)] = 0;
    sourceChannels_.erase(it);
}

void SoundMixer::Silence() {
    std::lock_guard lock(mutex_);
    channels_.fill({});
}

void SoundMixer::MixChannel(Channel& channel, float* out, int frames) {
    const SoundSamples& sound = *channel.sound;
    const std::size_t length = sound.Frames();
    const float scale = channel.gain / 32768.0f;
    std::size_t done = 0;
    const auto wanted = static_cast<std::size_t>(frames);
    while (done < wanted) {
        const std::size_t count = std::min(wanted - done, length - channel.frame);
        const std::int16_t* in =
            sound.samples.data() + channel.frame * static_cast<std::size_t>(sound.channels);
        float* to = out + done * kOutputChannels;
        if (sound.channels == 1) {
            for (std::size_t i = 0; i < count; ++i) {
                const float value = static_cast<float>(in[i]) * scale;
                to[2 * i] += value;
                to[2 * i + 1] += value;
            }
        } else {
            for (std::size_t i = 0; i < 2 * count; ++i) to[i] += static_cast<float>(in[i]) * scale;
        }
        channel.frame += count;
        done += count;
        if (channel.frame < length) return;  // the buffer is full
        if (!channel.loop || length == 0) {
            channel = {};
            return;
        }
        channel.frame = 0;
    }
}

void SoundMixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kOutputChannels, 0.0f);
    std::lock_guard lock(mutex_);
    for (Channel& channel : channels_) {
        if (channel.sound) MixChannel(channel, out, frames);
    }
    std::for_each(out, out + static_cast<std::ptrdiff_t>(frames) * kOutputChannels,
                  [](float& sample) { sample = std::clamp(sample, -1.0f, 1.0f); });
}

}  // namespace engine::desktop
