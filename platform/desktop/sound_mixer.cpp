// The desktop's software mixer.
//
// Guarantees: the audio device's callback never waits for a file or for the game beyond a short
// lock, and always gets a full buffer: the sum of the playing channels, each at a gain clamped
// to 0..1 (0 when muted), clipped to -1..1. A source that plays its own clip keeps one channel
// while it plays, so a volume or loop change reaches the sound already playing; a one-shot takes
// a free channel of its own pool or is dropped when all are busy, never taking a source's.
// A clip that cannot be decoded is reported once and plays as silence.
//
// How: the first play of a clip starts its decoding on a thread of its own (or decodes at once
// when no thread can be had); the decoded samples are published by an atomic state with release
// and acquire, and a channel whose clip is still decoding stays silent, counted as playing, until
// it is ready. A source is given a free reserved channel, else one whose owner has stopped. The
// game's thread edits channels and the device's thread mixes them under one mutex; mixing reads
// 16-bit samples, spreads mono to both sides, and loops or frees a channel at its clip's end.
//
// Data: every clip asked for, by path, with its decoding thread, state and samples; a fixed array
// of channels (the sources' reserved pool, then the one-shots'), each a clip, a frame position,
// a gain and a loop flag; and which source owns each reserved channel, both ways.
#include "platform/desktop/sound_mixer.h"

#include <SDL_thread.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/log.h"

namespace engine::desktop {

float SoundMixer::Gain(float volume, bool mute) {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

SoundMixer::~SoundMixer() {
    // The decoding threads write into sounds that sounds_ owns, so they have to end before the
    // members are destroyed.
    FinishDecoding();
}

// Runs on a decoding thread, or directly from SoundOf when no thread could be made. It touches
// only its own Sound, so it needs no lock.
int SoundMixer::Decode(void* decoded) {
    Sound& sound = *static_cast<Sound*>(decoded);
    std::string error;
    std::optional<SoundSamples> samples = DecodeWav(sound.path, sound.rate, error);
    if (!samples) {
        Log::Error("sound " + sound.path + " cannot be decoded: " + error);
        sound.state.store(Sound::kFailed, std::memory_order_release);
        return 1;
    }
    sound.samples = std::move(*samples);
    // Stored after the samples are in place: with release here and acquire in the readers, whoever
    // sees kReady also sees the complete samples.
    sound.state.store(Sound::kReady, std::memory_order_release);
    return 0;
}

const SoundMixer::Sound* SoundMixer::SoundOf(const AudioClip& clip) {
    if (clip.path.empty()) return nullptr;  // a missing clip, already reported: silence
    // The entry stays after a failure too, so a clip that cannot be decoded is not tried again.
    // Channels keep plain pointers to the Sound, which is why it is allocated on its own.
    auto& sound = sounds_[clip.path];
    if (!sound) {
        sound = std::make_unique<Sound>();
        sound->path = clip.path;
        sound->rate = rate_;
        sound->decoding = SDL_CreateThread(&SoundMixer::Decode, "pipeball sound", sound.get());
        if (!sound->decoding) Decode(sound.get());  // no thread to spare: here and now
    }
    // The sound may still be decoding; it can go on a channel at once, and MixChannel waits for
    // it.
    return sound->state.load(std::memory_order_acquire) == Sound::kFailed ? nullptr : sound.get();
}

void SoundMixer::FinishDecoding() {
    for (auto& [path, sound] : sounds_) {
        if (sound->decoding) SDL_WaitThread(sound->decoding, nullptr);
        // Cleared so that a second call, such as the destructor's, does not wait for the same
        // thread again.
        sound->decoding = nullptr;
    }
}

void SoundMixer::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                             OneShotKind kind) {
    const Sound* sound = SoundOf(clip);
    if (!sound || source.Mute()) return;
    std::lock_guard lock(mutex_);
    auto free = std::find_if(channels_.begin() + kSourceChannels, channels_.end(),
                             [](const Channel& channel) { return !channel.sound; });
    // Every channel busy: the effect is dropped, as a phone's mixer would.
    if (free != channels_.end()) {
        *free = Channel{sound, 0, Gain(volume, false), false, kind == OneShotKind::Cue};
    }
}

// Call with mutex_ held, since it reads channels_. A source keeps its channel after it stops,
// until another source needs it; -1 means every reserved channel is playing for some other source.
int SoundMixer::ChannelFor(const AudioSource& source) {
    if (auto it = sourceChannels_.find(source.Id()); it != sourceChannels_.end()) {
        return it->second;
    }
    // A free reserved channel, else one whose owner has stopped playing.
    int channel = -1;
    // Owner 0 marks a channel nobody has claimed. These go first, so stopped sources keep theirs
    // as long as possible.
    for (int i = 0; i < kSourceChannels && channel < 0; ++i) {
        if (owners_[static_cast<std::size_t>(i)] == 0) channel = i;
    }
    for (int i = 0; i < kSourceChannels && channel < 0; ++i) {
        if (!channels_[static_cast<std::size_t>(i)].sound) channel = i;
    }
    if (channel < 0) return -1;
    std::uint64_t& owner = owners_[static_cast<std::size_t>(channel)];
    // The previous owner loses its entry, or its next Stop or Update would act on the new owner's
    // sound.
    if (owner) sourceChannels_.erase(owner);
    owner = source.Id();
    sourceChannels_[source.Id()] = channel;
    return channel;
}

void SoundMixer::Play(const AudioSource& source) {
    const Sound* sound = source.clip ? SoundOf(*source.clip) : nullptr;
    if (!sound) return;
    int channel = -1;
    {
        std::lock_guard lock(mutex_);
        channel = ChannelFor(source);
        if (channel >= 0) {
            // Position 0 in every case: playing a source that is already playing starts it over.
            channels_[static_cast<std::size_t>(channel)] =
                Channel{sound, 0, Gain(source.Volume(), source.Mute()), source.loop};
        }
    }
    // Logged after the lock is released, so that Mix does not wait for the log.
    if (channel < 0) Log::Error("no free audio channel for " + source.clip->name);
}

void SoundMixer::Stop(const AudioSource& source) {
    auto it = sourceChannels_.find(source.Id());
    if (it == sourceChannels_.end()) return;
    std::lock_guard lock(mutex_);
    // Only the sound goes; the source keeps its claim on the channel, unlike in Forget.
    channels_[static_cast<std::size_t>(it->second)] = {};
}

void SoundMixer::Update(const AudioSource& source) {
    auto it = sourceChannels_.find(source.Id());
    if (it == sourceChannels_.end()) return;
    std::lock_guard lock(mutex_);
    Channel& channel = channels_[static_cast<std::size_t>(it->second)];
    // The position is left alone, so volume, mute and loop change in the middle of a sound.
    channel.gain = Gain(source.Volume(), source.Mute());
    channel.loop = source.loop;
}

bool SoundMixer::IsPlaying(const AudioSource& source) const {
    auto it = sourceChannels_.find(source.Id());
    if (it == sourceChannels_.end()) return false;
    std::lock_guard lock(mutex_);
    const Sound* sound = channels_[static_cast<std::size_t>(it->second)].sound;
    // A sound still decoding counts as playing, so a source that was just started does not look
    // finished.
    return sound && sound->state.load(std::memory_order_acquire) != Sound::kFailed;
}

void SoundMixer::Forget(const AudioSource& source) {
    auto it = sourceChannels_.find(source.Id());
    if (it == sourceChannels_.end()) return;
    {
        std::lock_guard lock(mutex_);
        channels_[static_cast<std::size_t>(it->second)] = {};
    }
    // Owner 0 puts the channel back among the unclaimed ones. The entry is erased last because the
    // lines before read the channel from it.
    owners_[static_cast<std::size_t>(it->second)] = 0;
    sourceChannels_.erase(it);
}

void SoundMixer::Silence() {
    std::lock_guard lock(mutex_);
    channels_.fill({});
}

// Adds one channel's next frames to what is already in `out`. Call it with mutex_ held and a sound
// on the channel.
void SoundMixer::MixChannel(Channel& channel, float* out, int frames) {
    switch (channel.sound->state.load(std::memory_order_acquire)) {
        case Sound::kDecoding:
            // The position does not move, so a late sound still plays from its beginning.
            return;  // starts once its clip is ready
        case Sound::kFailed:
            channel = {};
            return;
        case Sound::kReady:
            break;
    }
    const SoundSamples& sound = channel.sound->samples;
    const std::size_t length = sound.Frames();
    // Brings 16-bit samples into -1 to 1 and applies the gain in one step: 16384 at gain 0.5
    // becomes 0.25.
    const float scale = channel.gain / 32768.0f;
    std::size_t done = 0;
    const auto wanted = static_cast<std::size_t>(frames);
    // Each pass copies up to the end of the buffer or of the clip. For 512 frames of a looping
    // clip of 300, the first pass takes 300, the second 212, and the next call goes on at frame
    // 212.
    while (done < wanted) {
        const std::size_t count = std::min(wanted - done, length - channel.frame);
        const std::int16_t* in =
            sound.samples.data() + channel.frame * static_cast<std::size_t>(sound.channels);
        float* to = out + done * kOutputChannels;
        // Mono goes to both sides; anything else is read as two interleaved channels.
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
        // An empty clip ends even when it loops, because it would never fill the buffer and the
        // loop would not finish.
        if (!channel.loop || length == 0) {
            channel = {};
            return;
        }
        channel.frame = 0;
    }
}

namespace {
// The per-frame step of a one-pole glide that gets most of the way in `seconds`.
float GlideStep(float seconds, int rate) {
    return 1.0f - std::exp(-1.0f / (seconds * static_cast<float>(rate)));
}
}  // namespace

bool SoundMixer::CueSounding() const {
    return std::any_of(
        channels_.begin() + kSourceChannels, channels_.end(), [](const Channel& channel) {
            return channel.sound && channel.cue &&
                   channel.sound->state.load(std::memory_order_acquire) == Sound::kReady;
        });
}

bool SoundMixer::IsMusic(const Channel& channel) const {
    return channel.loop && &channel < channels_.data() + kSourceChannels;
}

void SoundMixer::AddDuckedMusic(float* out, int frames, bool cue) {
    const float target = cue ? kDuckedGain : 1.0f;
    const float step = GlideStep(target < duckGain_ ? kDuckSeconds : kUnduckSeconds, rate_);
    for (int frame = 0; frame < frames; ++frame) {
        duckGain_ += (target - duckGain_) * step;
        for (int side = 0; side < kOutputChannels; ++side) {
            const auto i = static_cast<std::size_t>(frame * kOutputChannels + side);
            out[i] += music_[i] * duckGain_;
        }
    }
}

// Instant attack, so that no sample ever goes over the ceiling; a smooth release after.
void SoundMixer::Limit(float* out, int frames) {
    const float release = GlideStep(kLimiterReleaseSeconds, rate_);
    for (int frame = 0; frame < frames; ++frame) {
        float* sides = out + static_cast<std::ptrdiff_t>(frame) * kOutputChannels;
        const float peak = std::max(std::abs(sides[0]), std::abs(sides[1]));
        limiterGain_ += (1.0f - limiterGain_) * release;
        if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
        // The clamp only takes off what rounding may leave over the ceiling.
        sides[0] = std::clamp(sides[0] * limiterGain_, -kCeiling, kCeiling);
        sides[1] = std::clamp(sides[1] * limiterGain_, -kCeiling, kCeiling);
    }
}

void SoundMixer::Mix(float* out, int frames) {
    const auto samples = static_cast<std::size_t>(frames) * kOutputChannels;
    std::fill(out, out + samples, 0.0f);
    std::lock_guard lock(mutex_);
    if (music_.size() < samples) music_.resize(samples);
    std::fill(music_.begin(), music_.begin() + static_cast<std::ptrdiff_t>(samples), 0.0f);
    const bool cue = CueSounding();
    for (Channel& channel : channels_) {
        if (channel.sound) MixChannel(channel, IsMusic(channel) ? music_.data() : out, frames);
    }
    AddDuckedMusic(out, frames, cue);
    Limit(out, frames);
}

}  // namespace engine::desktop
