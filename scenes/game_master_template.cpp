#include "scenes/game_master_template.h"

#include "platform/audio.h"
#include "scenes/screen_fader_object.h"
#include "sdk/base_controller.h"
#include "sdk/job_worker.h"
#include "shell/music.h"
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
    music.audioSource = Channel(object, true);
    music.maxVolume = kMusicVolume;
    // Indexed by Music::Type; None is never played.
    music.musicClips = {nullptr, engine::AudioClip::Load("main_music")};
}

}  // namespace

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
