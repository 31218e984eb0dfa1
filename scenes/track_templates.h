#pragma once

#include <vector>

#include "platform/ref.h"
#include "platform/scene.h"
#include "run/brick.h"
#include "run/pipe.h"
#include "run/ruby.h"
#include "scenes/scene_materials.h"

namespace scenes {

// The templates the run spawns copies of: the two tube segments, the brick rings, the ruby and
// the short-lived fragments and smoke.
struct TrackTemplates {
    engine::Ref<Pipe> pipe1;
    engine::Ref<Pipe> pipe2;
    std::vector<engine::Ref<Brick>> bricks;  // one per ring pattern
    engine::Ref<Ruby> ruby;
    engine::Ref<engine::SceneObject> ballShard;
    engine::Ref<engine::SceneObject> smoke;
};

TrackTemplates BuildTrackTemplates(engine::Scene& scene, const SceneMaterials& materials);

}  // namespace scenes
