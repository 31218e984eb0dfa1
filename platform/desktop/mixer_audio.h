#pragma once

#include <SDL_audio.h>

#include <memory>

#include "platform/desktop/sound_mixer.h"
#include "platform/start_status.h"

namespace engine::desktop {

// The game's mixer playing on SDL's audio device: SDL's audio thread pulls each buffer from
// SoundMixer::Mix, and SDL converts it to whatever the hardware wants.
class MixerAudio : public SoundMixer {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kBufferFrames = 1024;

    // Opens the audio device; null, with the reason in `status`, when there is none.
    static std::unique_ptr<MixerAudio> Open(StartStatus& status);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

  private:
    MixerAudio() : SoundMixer(kRate) {}
    static void Fill(void* mixer, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
};

}  // namespace engine::desktop
