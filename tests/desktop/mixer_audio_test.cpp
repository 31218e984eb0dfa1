/*
 * Engine audio sources are played through the SDL_mixer device and checked from both sides:
 * IsPlaying on the source, and Mix_Playing and Mix_Volume on the mixer's channels. The fixture
 * owns the device and registers it with the engine, over an empty scene in which each test creates
 * its sources. The channel numbers are split in two: sources use those below kSourceChannels and
 * one-shots those from there up, so the tests can tell them apart by index.
 */
#include "platform/desktop/mixer_audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/world.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::desktop::MixerAudio;

// Runs on SDL's dummy audio driver: the mixer mixes, nothing reaches a speaker.
class MixerAudioTest : public testing::Test {
  protected:
    void SetUp() override {
        // Must come before Open, since SDL reads the variable when its audio is initialised.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Engine::Reset();
        engine::SceneManager::Register(1, "Empty", [](engine::Scene&) {});
        engine::SceneManager::LoadNow(1);
        engine::StartStatus status = engine::StartStatus::Started();
        audio = MixerAudio::Open(status);
        ASSERT_TRUE(audio) << status.Why();
        engine::AudioDevice::Set(audio.get());
    }
    // The engine is reset while the device still exists. AudioDevice was given a plain pointer to
    // an object the fixture owns, so it is cleared before that object is freed.
    void TearDown() override {
        engine::Engine::Reset();
        engine::AudioDevice::Set(nullptr);
        audio.reset();
    }

    AudioSource& Source(const std::string& clip, bool loop) {
        auto& source = engine::SceneObject::Create("Channel").AddComponent<AudioSource>();
        source.clip = AudioClip::Load(clip);
        source.loop = loop;
        return source;
    }
    // The mixer volume of the one channel that is playing on the source pool.
    static int PlayingSourceVolume() {
        // A volume of -1 asks for the current value without changing it. If nothing is playing the
        // helper returns -1, which matches no volume the tests expect.
        for (int i = 0; i < MixerAudio::kSourceChannels; ++i) {
            if (Mix_Playing(i)) return Mix_Volume(i, -1);
        }
        return -1;
    }

    std::unique_ptr<MixerAudio> audio;
};

TEST_F(MixerAudioTest, ALoopPlaysUntilStopped) {
    AudioSource& music = Source("main_music", true);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(MixerAudioTest, VolumeAndMuteApplyWhilePlaying) {
    AudioSource& music = Source("main_music", true);
    music.SetVolume(0.5f);
    music.Play();
    // The mixer's full volume is 128, so 0.5 gives 64 and 0.25 gives 32. Muting brings it to 0 but
    // does not stop the loop.
    EXPECT_EQ(PlayingSourceVolume(), 64);
    music.SetVolume(0.25f);
    EXPECT_EQ(PlayingSourceVolume(), 32);
    music.SetMute(true);
    EXPECT_EQ(PlayingSourceVolume(), 0);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(MixerAudioTest, OneShotsLeaveTheSourcesOwnChannelAlone) {
    AudioSource& music = Source("main_music", true);
    music.Play();
    // More shots than the one-shot pool is expected to hold: the pool must end up exactly full,
    // with the loop still playing at 128, untouched by the shots' 0.5. Mix_AllocateChannels(-1)
    // below only returns the channel count.
    for (int i = 0; i < 40; ++i) music.PlayOneShot(AudioClip::Load("click"), 0.5f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(PlayingSourceVolume(), 128);
    int oneShots = 0;
    for (int i = MixerAudio::kSourceChannels; i < Mix_AllocateChannels(-1); ++i) {
        oneShots += Mix_Playing(i) ? 1 : 0;
    }
    EXPECT_EQ(oneShots, MixerAudio::kOneShotChannels);
}

TEST_F(MixerAudioTest, AMutedSourcePlaysNoOneShot) {
    AudioSource& effects = Source("click", false);
    effects.SetMute(true);
    effects.PlayOneShot(AudioClip::Load("score"));
    // Channel -1 makes the mixer return how many channels are playing in total.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerAudioTest, AMissingClipIsSilence) {
    AudioSource& source = Source("no_such_sound", true);
    source.Play();
    source.PlayOneShot(source.clip);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MixerAudioTest, ADestroyedSourceGivesItsChannelBack) {
    // The loops never end by themselves, so if destroying a source kept its channel, the pool
    // would be used up after kSourceChannels rounds and the last four would fail. ApplyDestroys
    // carries out the destroy before the next round.
    for (int i = 0; i < MixerAudio::kSourceChannels + 4; ++i) {
        AudioSource& source = Source("main_music", true);
        source.Play();
        ASSERT_TRUE(source.IsPlaying()) << i;
        engine::SceneObject::Destroy(&source.Object());
        engine::World::Get().ApplyDestroys();
    }
}

TEST(MixerVolume, ScalesAndMutes) {
    EXPECT_EQ(MixerAudio::MixerVolume(1.0f, false), 128);
    EXPECT_EQ(MixerAudio::MixerVolume(0.0f, false), 0);
    // Volumes above 1 are clamped to the mixer's maximum of 128.
    EXPECT_EQ(MixerAudio::MixerVolume(2.0f, false), 128);
    EXPECT_EQ(MixerAudio::MixerVolume(1.0f, true), 0);
}

}  // namespace
