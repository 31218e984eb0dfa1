/*
 * Connects the mixer to an SDL audio device. Open starts the audio subsystem, opens the device
 * with Fill as its callback and unpauses it; from then on SDL calls Fill, which passes the buffer
 * to Mix. The destructor undoes this in reverse order.
 */
#include "platform/desktop/mixer_audio.h"

#include <SDL.h>

#include <string>

namespace engine::desktop {

std::unique_ptr<MixerAudio> MixerAudio::Open(StartStatus& status) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        status = StartStatus::Failed(std::string("no audio device: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &MixerAudio::Fill;
    // SDL keeps this raw pointer. The mixer lives on the heap, so its address holds when the
    // unique_ptr is returned.
    wanted.userdata = audio.get();
    // No changes allowed: the mixer always gets the format it mixes in.
    audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (audio->device_ == 0) {
        status =
            StartStatus::Failed(std::string("the audio device does not open: ") + SDL_GetError());
        // device_ is still 0, so the destructor run by this return does not quit the subsystem a
        // second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; the callback starts here, once device_ is set.
    SDL_PauseAudioDevice(audio->device_, 0);
    status = StartStatus::Started();
    return audio;
}

MixerAudio::~MixerAudio() {
    if (device_ == 0) return;  // never opened: Open has already given the subsystem back
    // Closed first, so that the callback no longer runs when the mixer's members go.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Fill(void* mixer, Uint8* stream, int bytes) {
    constexpr int kFrameBytes = kOutputChannels * static_cast<int>(sizeof(float));
    static_cast<MixerAudio*>(mixer)->Mix(reinterpret_cast<float*>(stream), bytes / kFrameBytes);
}

}  // namespace engine::desktop
