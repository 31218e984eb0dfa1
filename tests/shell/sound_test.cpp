/*
 * Checks what Sound plays, on which of its two channels, at what volume and whether it can be
 * heard. The fixture builds a Sound with an effects and a loop channel on child objects; tests
 * call its play methods and read the recording audio back end, which notes the plays. The on/off
 * switch lives in the preferences, so a test of the state at start stores it before LoadSound.
 */
#include "shell/sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/scene_object.h"
#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "tests/progress/headless_scene_test.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// A Sound with its two channels and the game's clips, as the scenes set it up.
class SoundTest : public HeadlessSceneTest {
  protected:
    void LoadSound() {
        Load([this](engine::Scene& scene) {
            auto& object = scene.CreateObject("Sound");
            effects_ = &scene.CreateObject("Effects", &object).AddComponent<AudioSource>();
            loop_ = &scene.CreateObject("Loop", &object).AddComponent<AudioSource>();
            sound_ = &object.AddComponent<Sound>();
            sound_->audioSource = effects_;
            sound_->loopAudioSource = loop_;
            sound_->buttonClips = {AudioClip::Load("click")};
            // In the order of Break, Scored and Collect: Collect plays ruby, the third clip.
            sound_->otherClips = {AudioClip::Load("break"), AudioClip::Load("score"),
                                  AudioClip::Load("ruby")};
        });
    }

    const engine::headless::RecordingAudio::Played& Last() {
        // back() needs an entry, so call this only after something has been played.
        return runner.Audio().History().back();
    }

    Sound* sound_ = nullptr;
    AudioSource* effects_ = nullptr;
    AudioSource* loop_ = nullptr;
};

TEST_F(SoundTest, IsOnAtFirstLaunchAndTheNewestSoundIsTheInstance) {
    LoadSound();
    EXPECT_TRUE(sound_->IsEnabled());
    EXPECT_FALSE(sound_->IsMuted());
    EXPECT_FALSE(effects_->Mute());
    EXPECT_EQ(Sound::instance, sound_);
}

TEST_F(SoundTest, TheSwitchMutesBothChannelsAndIsStoredScrambled) {
    LoadSound();
    sound_->SetEnabled(false);
    EXPECT_TRUE(effects_->Mute());
    EXPECT_TRUE(loop_->Mute());
    EXPECT_FALSE(CPlayerPrefs::GetBool("sound_enabled", true));
    // Stored as a string although it is a switch, because the preferences are written scrambled.
    EXPECT_EQ(engine::Settings::KindOf("sound_enabled"), engine::Settings::Kind::String);

    // The play is still made while muted; it just does not count as audible.
    sound_->PlayButton(Sound::Button::Default);
    EXPECT_TRUE(runner.Audio().AudibleClips().empty());

    sound_->SetEnabled(true);
    EXPECT_FALSE(effects_->Mute());
    EXPECT_FALSE(loop_->Mute());
    sound_->PlayButton(Sound::Button::Default);
    EXPECT_EQ(runner.Audio().AudibleClips(), std::vector<std::string>{"click"});
}

// A long headless run plays sounds for ever; the record keeps only the latest.
TEST_F(SoundTest, TheHeadlessRecordKeepsTheLatestPlaysAndCountsThemAll) {
    LoadSound();
    runner.Audio().Clear();
    constexpr std::size_t kLimit = engine::headless::RecordingAudio::kHistoryLimit;
    // Ten clicks over the limit and one ruby make kLimit + 11 plays, so the 11 oldest drop out
    // while PlayCount goes on counting.
    for (std::size_t i = 0; i < kLimit + 10; ++i) sound_->PlayButton(Sound::Button::Default);
    sound_->Play(Sound::Others::Collect, 1.0f);

    EXPECT_EQ(runner.Audio().History().size(), kLimit);
    EXPECT_EQ(runner.Audio().PlayCount(), kLimit + 11);
    EXPECT_EQ(Last().clip, "ruby");
}

TEST_F(SoundTest, AStoredOffSwitchMutesTheChannelsWhenTheSceneStarts) {
    CPlayerPrefs::SetBool("sound_enabled", false);
    LoadSound();
    EXPECT_TRUE(effects_->Mute());
    EXPECT_TRUE(loop_->Mute());
}

TEST_F(SoundTest, EffectsPlayTheirClipsAndLeaveTheirVolumeForTheNextClick) {
    LoadSound();
    const std::vector<std::pair<Sound::Others, std::string>> effects = {
        {Sound::Others::Break, "break"},
        {Sound::Others::Scored, "score"},
        {Sound::Others::Collect, "ruby"}};
    for (const auto& [effect, clip] : effects) {
        sound_->Play(effect, 0.25f);
        EXPECT_EQ(Last().clip, clip);
        EXPECT_TRUE(Last().oneShot);
        EXPECT_EQ(Last().source, "Sound/Effects");
    }
    sound_->PlayButton(Sound::Button::Default);
    EXPECT_EQ(Last().clip, "click");
    // Play sets the channel's volume and leaves it there, and PlayButton sets none, so the click
    // comes at the 0.25 of the last effect.
    EXPECT_FLOAT_EQ(Last().volume, 0.25f);

    sound_->Play(Sound::Others::Break, 1.0f);
    EXPECT_FLOAT_EQ(effects_->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(Last().volume, 1.0f);
}

TEST_F(SoundTest, PlayLoopingIsAOneShotOnTheSecondChannel) {
    LoadSound();
    sound_->PlayLooping(Sound::Others::Collect, 0.5f);
    EXPECT_EQ(Last().source, "Sound/Loop");
    EXPECT_EQ(Last().clip, "ruby");
    // Nothing loops by itself: the clip is a one-shot, and only the channel differs from Play.
    EXPECT_TRUE(Last().oneShot);
    EXPECT_FLOAT_EQ(loop_->Volume(), 0.5f);
    // The volume went to the loop channel alone; the effects channel keeps its 1.0.
    EXPECT_FLOAT_EQ(effects_->Volume(), 1.0f);
}

TEST_F(SoundTest, AChannelOfTheCallersOwnStartsOnlyWithTheSwitchOn) {
    LoadSound();
    auto& own = engine::SceneObject::Create("Own").AddComponent<AudioSource>();
    own.clip = AudioClip::Load("score");
    own.loop = true;
    sound_->SetEnabled(false);
    // This channel is neither of the two that the switch mutes, so Play itself has to look at the
    // switch and refuse to start it.
    sound_->Play(own);
    EXPECT_FALSE(own.IsPlaying());
    sound_->SetEnabled(true);
    sound_->Play(own);
    EXPECT_TRUE(own.IsPlaying());
}

TEST_F(SoundTest, AGivenClipPlaysOnTheEffectsChannel) {
    LoadSound();
    sound_->Play(AudioClip::Load("ruby"));
    EXPECT_EQ(Last().source, "Sound/Effects");
    EXPECT_EQ(Last().clip, "ruby");
}

}  // namespace
