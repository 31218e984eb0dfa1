// The shell's buttons on a scene of their own: the click sound, the two switches, play and rate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/config.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progress/c_player_prefs.h"
#include "sdk/job_worker.h"
#include "shell/buttons.h"
#include "shell/music.h"
#include "shell/sound.h"
#include "tests/progress/headless_scene_test.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// RateRunsTheStoreHook compares the whole address, so this must change together with the package
// name in the default configuration.
constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=games.pipeball";

// SetUp loads no buttons: each test that needs them calls LoadButtons itself, so it can first
// write the stored switches that the toggles read when they start.
class ButtonsTest : public HeadlessSceneTest {
  protected:
    void SetUp() override {
        HeadlessSceneTest::SetUp();
        engine::Config::LoadDefault();
    }

    // Sound and music as the game master carries them, and one button of each kind.
    void LoadButtons() {
        Load([this](engine::Scene& scene) {
            auto& audio = scene.CreateObject("Audio");
            auto& sound = audio.AddComponent<Sound>();
            sound.audioSource = scene.CreateObject("Effects", &audio).AddComponent<AudioSource>();
            sound.loopAudioSource = scene.CreateObject("Loop", &audio).AddComponent<AudioSource>();
            sound.buttonClips = {AudioClip::Load("click")};
            auto& music = audio.AddComponent<Music>();
            musicChannel_ = &scene.CreateObject("Track", &audio).AddComponent<AudioSource>();
            musicChannel_->loop = true;
            music.audioSource = musicChannel_;
            music.musicClips = {nullptr, AudioClip::Load("main_music")};
            audio.AddComponent<JobWorker>();
            sound_ = &Toggle<ButtonSoundToggle>(scene, "SoundToggle");
            music_ = &Toggle<ButtonMusicToggle>(scene, "MusicToggle");
            play_ = &Clickable<ButtonPlay>(scene, "PlayButton");
            Clickable<ButtonRate>(scene, "RateButton");
        });
    }

    // T goes on last, when the Image and the Button are already on the object. Tests find the
    // object again by the name given here.
    template <typename T>
    T& Clickable(engine::Scene& scene, const std::string& name) {
        auto& object = scene.CreateObject(name);
        object.AddComponent<engine::Image>();
        object.AddComponent<engine::Button>();
        return object.AddComponent<T>();
    }
    template <typename T>
    T& Toggle(engine::Scene& scene, const std::string& name) {
        T& toggle = Clickable<T>(scene, name);
        toggle.on = "switch_on";
        toggle.off = "switch_off";
        return toggle;
    }

    // Goes through the engine's button, as a tap would, rather than calling the component. The
    // lookup is not checked, so the name must be one that LoadButtons created.
    void Click(const std::string& name) {
        engine::SceneObject::Find(name)->GetComponent<engine::Button>()->Click();
    }
    static std::string Picture(const TButton& button) {
        return button.GetComponent<engine::Image>()->sprite;
    }
    // Each click sound, audible or not.
    std::vector<bool> Clicks() {
        std::vector<bool> audible;
        for (const auto& played : runner.Audio().History()) {
            // Other clips, such as the music track, are left out. The history is not emptied here,
            // so the list covers every click since the test began: one audible click followed by a
            // muted one gives {true, false}.
            if (played.clip == "click") audible.push_back(!played.muted);
        }
        return audible;
    }

    // These stay null until LoadButtons has run, and point at components that belong to the loaded
    // scene, so they must not be used after another scene replaces it.
    ButtonSoundToggle* sound_ = nullptr;
    ButtonMusicToggle* music_ = nullptr;
    ButtonPlay* play_ = nullptr;
    AudioSource* musicChannel_ = nullptr;
};

TEST_F(ButtonsTest, TogglesShowTheStoredSwitchesWhenTheyStart) {
    // Only the music switch is stored, and it has to be stored before the scene loads. The sound
    // switch has no stored value, so its picture below shows that a missing entry counts as on.
    CPlayerPrefs::SetBool("music_enabled", false);
    LoadButtons();
    EXPECT_TRUE(sound_->IsOn());
    EXPECT_EQ(Picture(*sound_), "switch_on");
    EXPECT_FALSE(music_->IsOn());
    EXPECT_EQ(Picture(*music_), "switch_off");
}

TEST_F(ButtonsTest, ASoundToggleTappedTwiceComesBackOnAndClicksEachTime) {
    LoadButtons();
    Click("SoundToggle");
    EXPECT_FALSE(sound_->IsOn());
    EXPECT_EQ(Picture(*sound_), "switch_off");
    // The fallback is the opposite of the expected value here and in the checks like it, so a
    // switch that was never stored fails the test instead of passing by default.
    EXPECT_FALSE(CPlayerPrefs::GetBool("sound_enabled", true));
    EXPECT_TRUE(Sound::instance->audioSource->Mute());  // at once, not at the next start

    Click("SoundToggle");
    EXPECT_TRUE(sound_->IsOn());
    EXPECT_EQ(Picture(*sound_), "switch_on");
    EXPECT_TRUE(CPlayerPrefs::GetBool("sound_enabled", false));
    EXPECT_FALSE(Sound::instance->audioSource->Mute());
    // The second tap's click plays before the switch comes back on, so it is silent.
    EXPECT_EQ(Clicks(), (std::vector<bool>{true, false}));
}

TEST_F(ButtonsTest, TheMusicToggleStopsAndRestartsTheTrackAtOnce) {
    LoadButtons();
    Music::instance->Play(Music::Type::MainMusic);
    runner.RunFor(0.7);  // the fade of the silent old track
    ASSERT_TRUE(musicChannel_->IsPlaying());

    Click("MusicToggle");
    // No frame runs between the click and this check, so the track has to stop within the click
    // itself. Restarting is given 0.7 seconds, as the first start was.
    EXPECT_FALSE(musicChannel_->IsPlaying());
    EXPECT_FALSE(CPlayerPrefs::GetBool("music_enabled", true));

    Click("MusicToggle");
    runner.RunFor(0.7);
    EXPECT_TRUE(musicChannel_->IsPlaying());
    EXPECT_TRUE(CPlayerPrefs::GetBool("music_enabled", false));
}

TEST_F(ButtonsTest, PlayLoadsTheGameSceneWhateverItsIndexSays) {
    LoadButtons();
    engine::SceneManager::Register(1, "Main", [](engine::Scene& s) { s.CreateObject("InMain"); });
    engine::SceneManager::Register(2, "Other", [](engine::Scene& s) { s.CreateObject("InOther"); });
    // Index 2 is a registered scene, so a button that followed its index would load "Other" and
    // leave build index 2 active instead of 1.
    play_->gotoIndex = 2;
    Click("PlayButton");
    EXPECT_EQ(Clicks(), std::vector<bool>{true});
    runner.Frame();
    EXPECT_EQ(engine::SceneManager::Active()->BuildIndex(), 1);
}

TEST_F(ButtonsTest, RateRunsTheStoreHookThenOpensTheStorePageAndRemembersIt) {
    LoadButtons();
    std::vector<std::string> seen;
    JobWorker::instance->onLink2Store = [&] {
        // The hook notes how many pages are open at the moment it runs. "hook with 0 open"
        // therefore proves the order: had the page been opened first, the text would say 1.
        seen.push_back("hook with " + std::to_string(runner.Urls().Opened().size()) + " open");
    };
    Click("RateButton");
    EXPECT_EQ(seen, std::vector<std::string>{"hook with 0 open"});
    EXPECT_EQ(runner.Urls().Opened(), std::vector<std::string>{kStorePage});
    EXPECT_TRUE(CPlayerPrefs::GetBool("rate_game", false));
    EXPECT_EQ(Clicks(), std::vector<bool>{true});
}

TEST_F(ButtonsTest, RateOpensNothingButAnAddressBuiltFromAPackageName) {
    // Each entry breaks the package name in its own way: null stands for a missing key, 7 is not a
    // string, "pipeball" has no dot, "1games.pipeball" starts with a digit, and others carry
    // characters that would alter the address, such as & or /.
    const std::vector<nlohmann::json> badIds = {nullptr,
                                                7,
                                                "",
                                                "pipeball",
                                                "games.pipeball&hl=en",
                                                "games.pipeball/../x",
                                                "games. pipeball",
                                                "1games.pipeball",
                                                "https://example.com/x.y"};
    for (const nlohmann::json& id : badIds) {
        SCOPED_TRACE(id.dump());
        nlohmann::json config = engine::Config::Get();
        if (id.is_null()) {
            config["store"].erase("androidPackageID");
        } else {
            // The configuration carries over from one round to the next. The first round erased
            // the key, and this assignment creates it again for the second.
            config["store"]["androidPackageID"] = id;
        }
        engine::Config::Set(config);
        std::vector<std::string> errors;
        int sink = engine::Log::AddSink([&](engine::Log::Level level, std::string_view text) {
            if (level == engine::Log::Level::Error) errors.emplace_back(text);
        });
        CUtils::RateGame();
        // The sink holds a reference to this round's errors, and ASSERT_EQ below can leave the
        // test early, so it has to be removed before any check.
        engine::Log::RemoveSink(sink);
        // The opened addresses are not cleared between rounds, so this also fails if an earlier id
        // opened a page.
        EXPECT_TRUE(runner.Urls().Opened().empty());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("store.androidPackageID"), std::string::npos) << errors[0];
    }
}

}  // namespace
