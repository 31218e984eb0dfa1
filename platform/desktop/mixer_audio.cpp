#include "platform/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace engine::desktop {

std::unique_ptr<MixerAudio> MixerAudio::Open(StartStatus& status) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        status = StartStatus::Failed(std::string("no audio device: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        status =
            StartStatus::Failed(std::string("the audio device does not open: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kSourceChannels + kOneShotChannels);
    // Channels 0 .. kSourceChannels-1 are only ever given out by ChannelFor.
    Mix_ReserveChannels(kSourceChannels);
    status = StartStatus::Started();
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Silence() {
    Mix_HaltChannel(-1);
}

int MixerAudio::MixerVolume(float volume, bool mute) {
    if (mute) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Mix_Chunk* MixerAudio::Chunk(const AudioClip& clip) {
    if (clip.path.empty()) return nullptr;  // a missing clip, already reported: silence
    auto it = chunks_.find(clip.path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
    if (!chunk) Log::Error("sound " + clip.path + " cannot be decoded: " + Mix_GetError());
    chunks_[clip.path] = chunk;
    return chunk;
}

void MixerAudio::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk || source.Mute()) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    // Every channel busy: the effect is dropped, as a phone's mixer would.
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume, false));
}

int MixerAudio::ChannelFor(const AudioSource& source) {
    if (auto it = channels_.find(source.Id()); it != channels_.end()) return it->second;
    // A free reserved channel, else one whose owner has stopped playing.
    int channel = -1;
    for (int i = 0; i < kSourceChannels && channel < 0; ++i) {
        if (owners_[static_cast<std::size_t>(i)] == 0) channel = i;
    }
    for (int i = 0; i < kSourceChannels && channel < 0; ++i) {
        if (!Mix_Playing(i)) channel = i;
    }
    if (channel < 0) return -1;
    std::uint64_t& owner = owners_[static_cast<std::size_t>(channel)];
    if (owner) channels_.erase(owner);
    owner = source.Id();
    channels_[source.Id()] = channel;
    return channel;
}

void MixerAudio::Play(const AudioSource& source) {
    Mix_Chunk* chunk = source.clip ? Chunk(*source.clip) : nullptr;
    if (!chunk) return;
    int channel = ChannelFor(source);
    if (channel < 0) {
        Log::Error("no free audio channel for " + source.clip->name);
        return;
    }
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixerVolume(source.Volume(), source.Mute()));
    Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0);
}

void MixerAudio::Stop(const AudioSource& source) {
    if (auto it = channels_.find(source.Id()); it != channels_.end()) Mix_HaltChannel(it->second);
}

void MixerAudio::Update(const AudioSource& source) {
    auto it = channels_.find(source.Id());
    if (it != channels_.end()) Mix_Volume(it->second, MixerVolume(source.Volume(), source.Mute()));
}

bool MixerAudio::IsPlaying(const AudioSource& source) const {
    auto it = channels_.find(source.Id());
    return it != channels_.end() && Mix_Playing(it->second);
}

void MixerAudio::Forget(const AudioSource& source) {
    auto it = channels_.find(source.Id());
    if (it == channels_.end()) return;
    Mix_HaltChannel(it->second);
    owners_[static_cast<std::size_t>(it->second)] = 0;
    channels_.erase(it);
}

}  // namespace engine::desktop
