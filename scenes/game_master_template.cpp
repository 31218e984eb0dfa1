#include "scenes/game_master_template.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "sdk/base_controller.h"
#include "sdk/job_worker.h"
#include "shell/music.h"
#include "shell/screen_fader.h"
#include "shell/sound.h"

namespace scenes {
namespace {

constexpr float kMusicVolume = 0.6f;

engine::AudioSource& Channel(engine::SceneObject& object, bool loop) {
    auto& channel = object.AddComponent<engine::AudioSource>();
    channel.loop = loop;
    return channel;
}

void AddSound(engine::Scene& scene, engine::SceneObject& master) {
    engine::SceneObject& object = scene.CreateObject("Sound", &master);
    auto& effects = Channel(object, false);
    auto& looping = Channel(object, false);
    auto& sound = object.AddComponent<Sound>();
    sound.audioSource = effects;
    sound.loopAudioSource = looping;
    sound.buttonClips = {engine::AudioClip::Load("click")};
    // In the order of Sound::Others: Break, Scored, Collect.
    sound.otherClips = {engine::AudioClip::Load("break"), engine::AudioClip::Load("score"),
                        engine::AudioClip::Load("ruby")};
    // In the order of Sound::Cue: Tick, GameOver, Revive.
    sound.cueClips = {engine::AudioClip::Load("tick"), engine::AudioClip::Load("game_over"),
                      engine::AudioClip::Load("revive")};
}

void AddMusic(engine::Scene& scene, engine::SceneObject& master) {
    engine::SceneObject& object = scene.CreateObject("Music", &master);
    auto& music = object.AddComponent<Music>();
    // The only source here created with looping on.
    music.audioSource = Channel(object, true);
    music.maxVolume = kMusicVolume;
    // Indexed by Music::Type; None is never played.
    music.musicClips = {nullptr, engine::AudioClip::Load("main_music")};
}

// Above every screen and dialog of the game.
constexpr int kOverEverything = 1000;

// A state that covers the screen with an opacity that follows its clip's time (0..1).
engine::AnimatorController::State Cover(std::string name, float length, float (*opacity)(float),
                                        std::string next) {
    engine::AnimatorController::State state;
    state.name = std::move(name);
    state.length = length;
    state.sample = [opacity](engine::SceneObject& o, float t) {
        o.GetComponent<engine::Image>()->color.a = opacity(t);
    };
    state.next = std::move(next);
    return state;
}

std::shared_ptr<const engine::AnimatorController> Fades() {
    auto fades = std::make_shared<engine::AnimatorController>();
    const float duration = ScreenFader::DURATION;
    fades->states = {
        Cover(
            "Idle", 0, [](float) { return 0.0f; }, ""),
        Cover(
            "ScreenFader_Out", duration, [](float t) { return t; }, ""),
        Cover(
            "ScreenFader_In", duration, [](float t) { return 1 - t; }, "Idle"),
    };
    fades->transitions = {{"", "fade_out", "ScreenFader_Out"}, {"", "fade_in", "ScreenFader_In"}};
    return fades;
}

}  // namespace

void BuildScreenFader(engine::Scene& scene, engine::SceneObject& parent) {
    engine::SceneObject& fader = scene.CreateObject("ScreenFader", &parent);
    fader.AddComponent<engine::RectTransform>();
    fader.AddComponent<engine::Canvas>().sortingOrder = kOverEverything;
    auto& cover = fader.AddComponent<engine::Image>();
    cover.color = {0, 0, 0, 0};
    cover.enabled = false;  // shown from a fade-out until the fade-in after it
    fader.AddComponent<engine::Animator>().controller = Fades();
    fader.AddComponent<ScreenFader>();
}

engine::Ref<engine::SceneObject> BuildGameMasterTemplate(engine::Scene& scene) {
    engine::SceneObject& master = scene.CreateTemplate("GameMaster");
    // First, so that a later copy removes itself before anything else on it comes to life.
    master.AddComponent<GameMaster>();
    master.AddComponent<JobWorker>();
    AddSound(scene, master);
    AddMusic(scene, master);
    BuildScreenFader(scene, master);
    return master;
}

}  // namespace scenes
