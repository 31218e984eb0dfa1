/*
 * Plays clips through AudioSource into a SoundMixer set as the audio device, then pulls output
 * buffers and compares single frames with levels worked out by hand. Clips are WAV files built in
 * memory and written to a temporary folder, so they go through the real decoder. Decoding runs on
 * other threads, so a test waits for it before it reads the mix. The last tests take the gain
 * rule, the decoder and the SDL device on their own.
 */
#include "platform/desktop/sound_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/wav_decoder.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "tests/shell_events/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::desktop::SoundMixer;

// Low, to keep the buffers short: 8000 frames are one second, 40 frames 5 ms.
constexpr int kRate = 8000;

// A 16-bit PCM WAV file: `frames` frames of `channels` samples, sample(frame, channel) each.
std::string Wav(int rate, int channels, int frames, const std::function<int(int, int)>& sample) {
    std::string data;
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            // Going through the signed type first keeps negative samples in two's complement:
            // -8192 becomes 0xE000, written low byte first as 00 E0.
            const auto value = static_cast<std::uint16_t>(static_cast<std::int16_t>(sample(f, c)));
            data += static_cast<char>(value & 0xff);
            data += static_cast<char>(value >> 8);
        }
    }
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
    };
    // Bytes in one frame: 4 for stereo, which at 8000 Hz makes the header's byte rate 32000.
    const auto blockAlign = static_cast<std::uint16_t>(channels * 2);
    std::string format =
        u16(1) + u16(static_cast<std::uint16_t>(channels)) + u32(static_cast<std::uint32_t>(rate)) +
        u32(static_cast<std::uint32_t>(rate) * blockAlign) + u16(blockAlign) + u16(16);
    // The 16 is the size of the format block above (2+2+4+4+2+2). The RIFF size counts what
    // follows it: 100 mono frames are 200 bytes of data and a body of 236.
    std::string body = "WAVEfmt " + u32(16) + format + "data" +
                       u32(static_cast<std::uint32_t>(data.size())) + data;
    return "RIFF" + u32(static_cast<std::uint32_t>(body.size())) + body;
}

// The mixer on its own, without an audio device: each test pulls the output buffers the
// device's callback would play and reads what a speaker would get.
class SoundMixerTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        // The sources are components of scene objects, so an empty scene is loaded to hold them.
        engine::SceneManager::Register(1, "Empty", [](engine::Scene&) {});
        engine::SceneManager::LoadNow(1);
        engine::AudioDevice::Set(&mixer);
    }
    void TearDown() override {
        // The device is a plain pointer to this fixture's mixer, so it is cleared before the
        // engine is reset and the mixer destroyed.
        engine::AudioDevice::Set(nullptr);
        engine::Engine::Reset();
    }

    // A mono clip at the mixer's rate holding one value (a fraction of full scale).
    std::shared_ptr<AudioClip> Level(const std::string& name, float level, int frames) {
        // 0.25 becomes 8192, which is exactly 0.25 again when divided by 32768. Levels must stay
        // below 1: 32768 would wrap to -32768 in Wav.
        const int value = static_cast<int>(level * 32768);
        return Clip(name, Wav(kRate, 1, frames, [=](int, int) { return value; }));
    }
    std::shared_ptr<AudioClip> Clip(const std::string& name, const std::string& bytes) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        clip->path = files.Write(name + ".wav", bytes).string();
        return clip;
    }
    // The clip may be null for a source that plays nothing but one-shots.
    AudioSource& Source(std::shared_ptr<AudioClip> clip, bool loop) {
        auto& source = engine::SceneObject::Create("Channel").AddComponent<AudioSource>();
        source.clip = std::move(clip);
        source.loop = loop;
        return source;
    }
    // The next `frames` frames of the output, left and right interleaved, once every clip
    // played so far is decoded.
    std::vector<float> Mixed(int frames) {
        // Without this wait the first frames would depend on how fast the decoding threads run.
        mixer.FinishDecoding();
        return MixedNow(frames);
    }
    std::vector<float> MixedNow(int frames) {
        // Filled with a value far outside the output's range, so a sample that Mix leaves
        // unwritten shows up in the checks.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, -9.0f);
        mixer.Mix(out.data(), frames);
        return out;
    }
    static float Left(const std::vector<float>& out, int frame) {
        return out[static_cast<std::size_t>(frame) * 2];
    }
    static float Right(const std::vector<float>& out, int frame) {
        return out[static_cast<std::size_t>(frame) * 2 + 1];
    }
    static bool Silent(const std::vector<float>& out) {
        for (float sample : out) {
            if (sample != 0) return false;
        }
        return true;
    }

    // Declared before the mixer and so destroyed after it: the clip files outlast the mixer that
    // reads them.
    TempDir files;
    SoundMixer mixer{kRate};
};

// Both sounds start at frame 0: 0.25 + 0.125 = 0.375 up to frame 39, 0.25 alone up to frame 99,
// then nothing.
TEST_F(SoundMixerTest, TwoSoundsAtOnceAddUpOnBothSpeakersUntilEachEnds) {
    AudioSource& effects = Source(Level("long", 0.25f, 100), false);
    effects.Play();
    effects.PlayOneShot(Level("short", 0.125f, 40));
    auto out = Mixed(120);
    EXPECT_FLOAT_EQ(Left(out, 0), 0.375f);
    EXPECT_FLOAT_EQ(Right(out, 39), 0.375f);
    EXPECT_FLOAT_EQ(Left(out, 40), 0.25f);
    EXPECT_FLOAT_EQ(Right(out, 99), 0.25f);
    EXPECT_FLOAT_EQ(Left(out, 100), 0.0f);
    EXPECT_FALSE(effects.IsPlaying());
    EXPECT_TRUE(Silent(Mixed(16)));
}

// A mix that would go over full scale is turned down at once, both sides alike, to the ceiling;
// once the peak has passed it comes back to its own level.
TEST_F(SoundMixerTest, AStereoClipKeepsItsSidesAndALoudSumIsHeldUnderTheCeiling) {
    AudioSource& source = Source(
        Clip("wide", Wav(kRate, 2, kRate, [](int, int c) { return c ? -8192 : 8192; })), false);
    source.Play();
    auto out = Mixed(10);
    EXPECT_FLOAT_EQ(Left(out, 5), 0.25f);
    EXPECT_FLOAT_EQ(Right(out, 5), -0.25f);
    auto loud = Level("loud", 0.5f, 50);
    // Five mono clips of 0.5 add 2.5 to each side: 2.75 on the left, 2.25 on the right. The ratio
    // checked below survives only if both sides are turned down by the same factor.
    for (int i = 0; i < 5; ++i) source.PlayOneShot(loud);
    out = Mixed(50);
    for (float sample : out) ASSERT_LE(std::abs(sample), SoundMixer::kCeiling);
    EXPECT_FLOAT_EQ(Left(out, 0), SoundMixer::kCeiling);
    EXPECT_FLOAT_EQ(Right(out, 0) / Left(out, 0), 2.25f / 2.75f);
    // 6000 frames, or 0.75 s, for the level to recover. With the 60 already played this stays
    // inside the clip's 8000, so the source is still sounding at the last frame.
    out = Mixed(kRate * 3 / 4);
    EXPECT_NEAR(Left(out, kRate * 3 / 4 - 1), 0.25f, 0.003f);
}

// The music glides down under a cue, not in a step, and back up after it; an ordinary effect
// leaves it alone.
TEST_F(SoundMixerTest, TheMusicStepsBackUnderACueAndComesBackAfterIt) {
    AudioSource& music = Source(Level("music", 0.25f, 4 * kRate), true);
    AudioSource& effects = Source(nullptr, false);
    music.Play();
    effects.PlayOneShot(Level("cue", 0.125f, kRate / 2), 1.0f, engine::OneShotKind::Cue);
    auto out = Mixed(kRate / 2);
    const float ducked = 0.25f * SoundMixer::kDuckedGain + 0.125f;
    // Frame 40 is 5 ms in: the level must have left 0.375 but not yet reached the ducked one,
    // which rules out a step in either direction.
    EXPECT_GT(Left(out, 40), ducked + 0.01f) << "on its way down";
    EXPECT_LT(Left(out, 40), 0.375f - 0.01f);
    EXPECT_NEAR(Left(out, kRate / 2 - 1), ducked, 0.002f);
    // The cue ended with the previous buffer, so these two seconds hold the music alone, rising
    // back to 0.25.
    out = Mixed(2 * kRate);
    EXPECT_NEAR(Right(out, 2 * kRate - 1), 0.25f, 0.002f);
    effects.PlayOneShot(Level("blip", 0.125f, 100));
    EXPECT_NEAR(Left(Mixed(100), 50), 0.375f, 0.002f);
}

TEST_F(SoundMixerTest, MusicLoopsFromItsStartUntilStopped) {
    // A ramp, so the output shows where in the clip each frame comes from.
    AudioSource& music =
        Source(Clip("ramp", Wav(kRate, 1, 100, [](int f, int) { return f * 100; })), true);
    music.Play();
    EXPECT_TRUE(music.IsPlaying()) << "while its clip is still being decoded too";
    auto out = Mixed(250);
    // Picks both sides of the loop's seam and the last frame: 99 reads 9900, 100 reads 0 again,
    // 249 reads 4900.
    for (int frame : {0, 99, 100, 150, 249}) {
        EXPECT_FLOAT_EQ(Left(out, frame), (frame % 100) * 100 / 32768.0f) << frame;
    }
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(Silent(Mixed(16)));
    // The stop came 50 frames into the clip, so a resume would read 5100 at frame 1 where a
    // restart reads 100.
    music.Play();  // from the start again
    EXPECT_FLOAT_EQ(Left(Mixed(2), 1), 100 / 32768.0f);
}

// The clip's 0.5 times the volume gives 0.25, then 0.125. Muting leaves both the playback and the
// volume in place, so unmuting returns to 0.125.
TEST_F(SoundMixerTest, VolumeAndMuteApplyWhilePlaying) {
    AudioSource& music = Source(Level("music", 0.5f, 1000), true);
    music.SetVolume(0.5f);
    music.Play();
    EXPECT_FLOAT_EQ(Left(Mixed(4), 0), 0.25f);
    music.SetVolume(0.25f);
    EXPECT_FLOAT_EQ(Right(Mixed(4), 0), 0.125f);
    music.SetMute(true);
    EXPECT_TRUE(Silent(Mixed(4)));
    EXPECT_TRUE(music.IsPlaying());
    music.SetMute(false);
    EXPECT_FLOAT_EQ(Left(Mixed(4), 0), 0.125f);
}

TEST_F(SoundMixerTest, OneShotsKeepTheirVolumeAndLeaveTheSourcesOwnChannelAlone) {
    AudioSource& music = Source(Level("music", 0.125f, 1000), true);
    music.Play();
    auto click = Level("click", 1 / 128.0f, 1000);
    // Each click adds 1/128 * 0.5 = 1/256, small enough that the sum stays well under full scale.
    // The 40 must not fall below kOneShotChannels, or the expected sum is never reached.
    for (int i = 0; i < 40; ++i) music.PlayOneShot(click, 0.5f);
    // The music, and as many clicks as there are one-shot channels: the rest are dropped.
    const float clicks = SoundMixer::kOneShotChannels / 256.0f;
    EXPECT_FLOAT_EQ(Left(Mixed(4), 0), 0.125f + clicks);
    // Halves the music to 0.0625; the clicks already playing keep the volume they were started
    // with.
    music.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Left(Mixed(4), 0), 0.0625f + clicks);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(SoundMixerTest, AMutedSourcePlaysNoOneShot) {
    AudioSource& effects = Source(Level("click", 0.5f, 100), false);
    effects.SetMute(true);
    effects.PlayOneShot(effects.clip);
    EXPECT_TRUE(Silent(Mixed(16)));
}

// Covers both kinds of playback: the source's own looping channel and a one-shot started from it.
TEST_F(SoundMixerTest, SilenceStopsEverythingAtOnce) {
    AudioSource& music = Source(Level("music", 0.5f, 1000), true);
    music.Play();
    music.PlayOneShot(Level("click", 0.5f, 1000));
    mixer.Silence();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(Silent(Mixed(16)));
}

TEST_F(SoundMixerTest, AMissingOrDamagedClipIsReportedOnceAndPlaysSilence) {
    LogCapture log;
    AudioSource& missing = Source(AudioClip::Load("no_such_sound"), true);
    missing.Play();
    // Thirty bytes end 10 bytes into the 16-byte format block, so the file starts like a WAV but
    // has no samples.
    std::string header = Wav(kRate, 1, 100, [](int, int) { return 1000; }).substr(0, 30);
    AudioSource& damaged = Source(Clip("damaged", header), true);
    AudioSource& garbage = Source(Clip("garbage", std::string(64, 'x')), true);
    damaged.Play();
    garbage.PlayOneShot(garbage.clip);
    EXPECT_TRUE(Silent(Mixed(16)));
    EXPECT_FALSE(damaged.IsPlaying());
    // Mixed has waited for the decoders, so both failures are known by now; playing the clips
    // again must add no further error.
    damaged.Play();
    garbage.PlayOneShot(garbage.clip);
    EXPECT_FALSE(missing.IsPlaying());
    EXPECT_FALSE(damaged.IsPlaying());
    EXPECT_TRUE(Silent(Mixed(16)));
    // Each once, the decoding ones in whichever order their threads finish.
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_NE(log.errors[0].find("no_such_sound"), std::string::npos);
    // The first entry, the missing clip's, keeps its place; sorting the rest puts damaged.wav
    // ahead of garbage.wav.
    std::sort(log.errors.begin() + 1, log.errors.end());
    EXPECT_NE(log.errors[1].find("damaged.wav cannot be decoded: "), std::string::npos);
    EXPECT_NE(log.errors[2].find("garbage.wav cannot be decoded: "), std::string::npos);
}

TEST_F(SoundMixerTest, ADestroyedSourceGivesItsChannelBack) {
    auto music = Level("music", 0.1f, 1000);
    // Four rounds more than there are channels: if a destroyed source kept its channel, Play would
    // find none free once kSourceChannels rounds were done.
    for (int i = 0; i < SoundMixer::kSourceChannels + 4; ++i) {
        AudioSource& source = Source(music, true);
        source.Play();
        ASSERT_TRUE(source.IsPlaying()) << i;
        engine::SceneObject::Destroy(&source.Object());
        // No frame runs in this test, so the pending destroy is applied by hand before the next
        // source asks for a channel.
        engine::World::Get().ApplyDestroys();
    }
    EXPECT_TRUE(Silent(Mixed(16)));
}

// Gain limits the volume to 0 through 1, and mute wins over any volume.
TEST(SoundMixerGain, ScalesClampsAndMutes) {
    EXPECT_EQ(SoundMixer::Gain(1.0f, false), 1.0f);
    EXPECT_EQ(SoundMixer::Gain(0.25f, false), 0.25f);
    EXPECT_EQ(SoundMixer::Gain(2.0f, false), 1.0f);
    EXPECT_EQ(SoundMixer::Gain(-1.0f, false), 0.0f);
    EXPECT_EQ(SoundMixer::Gain(1.0f, true), 0.0f);
}

// 44100 frames at 22050 Hz last two seconds, hence 88200 at 44100 Hz. The level is read in the
// middle, away from the edges, with a little room for the resampling.
TEST(WavDecoder, ConvertsToTheMixersRateAndKeepsTheLevel) {
    TempDir files;
    // Two seconds: long enough to go through the converter in many pieces.
    auto path = files.Write("half_rate.wav", Wav(22050, 1, 44100, [](int, int) { return 4000; }));
    std::string error;
    auto sound = engine::desktop::DecodeWav(path.string(), 44100, error);
    ASSERT_TRUE(sound) << error;
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->Frames(), 88200u) << "not a frame lost at the end";
    EXPECT_NEAR(sound->samples[sound->Frames() / 2], 4000, 20);
}

// The real device on SDL's dummy driver, with the game's own sounds.
TEST(MixerAudio, OpensTheDeviceAndPlaysTheGamesSounds) {
    // Set before the device is opened, because SDL reads the variable when its audio starts; the 1
    // replaces a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Engine::Reset();
    engine::SceneManager::Register(1, "Empty", [](engine::Scene&) {});
    engine::SceneManager::LoadNow(1);
    engine::StartStatus status = engine::StartStatus::Started();
    auto audio = engine::desktop::MixerAudio::Open(status);
    ASSERT_TRUE(audio) << status.Why();
    engine::AudioDevice::Set(audio.get());
    LogCapture log;
    auto& music = engine::SceneObject::Create("Music").AddComponent<AudioSource>();
    music.clip = AudioClip::Load("main_music");
    music.loop = true;
    music.Play();
    music.PlayOneShot(AudioClip::Load("click"));
    // Decoding errors are logged from other threads, so they must be finished before the log is
    // checked.
    audio->FinishDecoding();
    EXPECT_TRUE(music.IsPlaying());
    // The message is built only when the check fails, so errors[0] is not touched while the list
    // is empty.
    EXPECT_TRUE(log.errors.empty()) << log.errors[0];
    audio->Silence();
    EXPECT_FALSE(music.IsPlaying());
    // Cleared while audio still owns the device, which goes away at the end of this test.
    engine::AudioDevice::Set(nullptr);
    engine::Engine::Reset();
}

}  // namespace
