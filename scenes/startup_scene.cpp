/*
 * Gives the app's first scene its single object, carrying FirstIn.
 */
#include "scenes/startup_scene.h"

#include "sdk/first_in.h"

namespace scenes {

void BuildStartupScene(engine::Scene& scene) {
    scene.CreateObject("FirstIn").AddComponent<FirstIn>();
}

}  // namespace scenes
