/*
 * Runs Music against a recording audio back end and checks when its channel fades, starts, stops
 * and changes volume. LoadMusic builds a scene with the component and, unless told otherwise, a
 * looping channel; tests then call Play or SetEnabled, let game time run and look at the channel
 * and the play history. A preference that matters at the start has to be stored before LoadMusic.
 */
#include "shell/music.h"

#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/scene_object.h"
#include "progress/c_player_prefs.h"
#include "tests/progress/headless_scene_test.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

class MusicTest : public HeadlessSceneTest {
  protected:
    static constexpr float kMaxVolume = 0.8f;

    void LoadMusic(bool withChannel = true) {
        Load([this, withChannel](engine::Scene& scene) {
            auto& object = scene.CreateObject("Music");
            music_ = &object.AddComponent<Music>();
            music_->maxVolume = kMaxVolume;
            music_->musicClips = {nullptr, AudioClip::Load("main_music")};
            if (!withChannel) return;
            channel_ = &object.AddComponent<AudioSource>();
            channel_->loop = true;
            music_->audioSource = channel_;
        });
    }

    int MusicPlays() {
        int plays = 0;
        for (const auto& played : runner.Audio().History()) plays += played.clip == "main_music";
        return plays;
    }

    Music* music_ = nullptr;
    AudioSource* channel_ = nullptr;
};

TEST_F(MusicTest, IsOnAtFirstLaunch) {
    LoadMusic();
    EXPECT_TRUE(music_->IsEnabled());
    EXPECT_FALSE(music_->IsMuted());
    EXPECT_EQ(Music::instance, music_);
}

TEST_F(MusicTest, ATrackChangeFadesTheOldTrackInFiveStepsThenStartsTheNewOne) {
    LoadMusic();
    music_->Play(Music::Type::MainMusic);
    // The first of five steps comes at once: the channel starts at volume 1.0 and drops by 0.2,
    // which gives 0.8 and only happens to equal kMaxVolume. The last step brings it to 0 by 0.45
    // seconds, and the new track starts at about 0.5.
    EXPECT_NEAR(channel_->Volume(), 0.8f, 1e-5);
    EXPECT_EQ(channel_->clip, nullptr);

    runner.RunFor(0.45);
    EXPECT_FALSE(channel_->IsPlaying());
    EXPECT_LT(channel_->Volume(), 0.1f);

    runner.RunFor(0.1);
    ASSERT_TRUE(channel_->IsPlaying());
    EXPECT_EQ(channel_->clip->name, "main_music");
    EXPECT_FLOAT_EQ(channel_->Volume(), kMaxVolume);
    EXPECT_EQ(MusicPlays(), 1);
    EXPECT_NEAR(runner.Audio().History().back().gameTime, 0.5, 0.05);
}

TEST_F(MusicTest, PlayingTheTrackThatPlaysDoesNothingButAStoppedOneStartsAgain) {
    LoadMusic();
    music_->Play(Music::Type::MainMusic);
    runner.RunFor(1.0);
    ASSERT_EQ(MusicPlays(), 1);

    // The track is already playing, so there is no fade and no second entry in the history.
    music_->Play(Music::Type::MainMusic);
    runner.RunFor(1.0);
    EXPECT_EQ(MusicPlays(), 1);
    EXPECT_FLOAT_EQ(channel_->Volume(), kMaxVolume);

    music_->SetEnabled(false, true);
    EXPECT_FALSE(channel_->IsPlaying());
    EXPECT_FALSE(CPlayerPrefs::GetBool("music_enabled", true));
    music_->SetEnabled(true, true);
    runner.RunFor(1.0);
    EXPECT_EQ(MusicPlays(), 2);
    EXPECT_TRUE(channel_->IsPlaying());
}

TEST_F(MusicTest, WithTheSwitchOffATrackChangeLoadsTheClipAndVolumeButDoesNotPlay) {
    CPlayerPrefs::SetBool("music_enabled", false);
    LoadMusic();
    music_->Play(Music::Type::MainMusic);
    runner.RunFor(1.0);
    ASSERT_NE(channel_->clip, nullptr);
    EXPECT_EQ(channel_->clip->name, "main_music");
    EXPECT_FLOAT_EQ(channel_->Volume(), kMaxVolume);
    EXPECT_FALSE(channel_->IsPlaying());
    EXPECT_EQ(MusicPlays(), 0);
}

TEST_F(MusicTest, TheSwitchReadsOnOnlyForTheStoredIntOne) {
    LoadMusic();
    // 2 is not 1, so it reads as off; a test for non-zero would call it on.
    CPlayerPrefs::SetInt("music_enabled", 2);
    EXPECT_FALSE(music_->IsEnabled());
    CPlayerPrefs::SetInt("music_enabled", 1);
    EXPECT_TRUE(music_->IsEnabled());
}

TEST_F(MusicTest, NoneIsNeverPlayedAndNoChannelMeansTheSwitchChangesNothingElse) {
    LoadMusic();
    music_->Play(Music::Type::None);
    // A fade would have taken the volume to 0.8 at once, so 1.0 shows that none began.
    EXPECT_FLOAT_EQ(channel_->Volume(), 1.0f);

    engine::Engine::Reset();
    // channel_ still points into the first scene, so nothing below may use it.
    LoadMusic(false);
    music_->SetEnabled(false, true);
    music_->SetEnabled(true, true);
    EXPECT_TRUE(music_->IsEnabled());
}

}  // namespace
