#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/audio.h"
#include "platform/scene_object.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::AudioSource;
using engine::SceneObject;

class AudioSourceTest : public EngineTest {
  protected:
    static std::shared_ptr<engine::AudioClip> Clip(const char* name) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = name;
        clip->length = 5.0f;
        return clip;
    }
};

// Added at run time, built in a scene, spawned from a template: every way a source is made gives
// it an id of its own, never the backends' "no source" 0.
TEST_F(AudioSourceTest, SourcesHaveDistinctIdsHoweverTheyAreMade) {
    Load(0, [](engine::Scene& scene) {
        scene.CreateObject("Built").AddComponent<AudioSource>();
        scene.CreateTemplate("Template").AddComponent<AudioSource>();
    });
    SceneObject& added = SceneObject::Create("Added");
    std::set<std::uint64_t> ids;
    const AudioSource* made[] = {
        &added.AddComponent<AudioSource>(),
        &added.AddComponent<AudioSource>(),
        SceneObject::Find("Built")->GetComponent<AudioSource>(),
        &SceneObject::Instantiate(
            *engine::SceneManager::Active()->Templates().front()->GetComponent<AudioSource>()),
    };
    for (const AudioSource* source : made) {
        EXPECT_NE(source->Id(), 0u);
        ids.insert(source->Id());
    }
    EXPECT_EQ(ids.size(), std::size(made));
}

// The game's music channel lives on a template: a copy that lost the loop flag would play the
// track once and fall silent.
TEST_F(AudioSourceTest, ASpawnedCopyKeepsWhatAndHowItPlays) {
    Load(0, [](engine::Scene& scene) {
        auto& source = scene.CreateTemplate("Template").AddComponent<AudioSource>();
        source.clip = Clip("music");
        source.loop = true;
        source.playOnStart = true;
        source.SetVolume(0.6f);
        source.SetMute(true);
    });
    const AudioSource& original =
        *engine::SceneManager::Active()->Templates().front()->GetComponent<AudioSource>();
    const AudioSource& copy = SceneObject::Instantiate(original);
    EXPECT_EQ(copy.clip, original.clip);
    EXPECT_TRUE(copy.loop);
    EXPECT_TRUE(copy.playOnStart);
    EXPECT_FLOAT_EQ(copy.Volume(), 0.6f);
    EXPECT_TRUE(copy.Mute());
    EXPECT_NE(copy.Id(), original.Id());
}

TEST_F(AudioSourceTest, StoppingOneAddedSourceLeavesAnotherPlaying) {
    Load(0, [](engine::Scene&) {});
    SceneObject& speaker = SceneObject::Create("Speaker");
    AudioSource& music = speaker.AddComponent<AudioSource>();
    AudioSource& effects = speaker.AddComponent<AudioSource>();
    music.clip = Clip("music");
    music.loop = true;
    effects.clip = Clip("engine");
    effects.loop = true;
    music.Play();
    effects.Play();
    effects.Stop();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(effects.IsPlaying());
}

}  // namespace
