/*
 * Hosts the idle watcher on an object kept across scenes, so scene reloads leave it running.
 */
#include "autoplay/attract_mode.h"

#include "autoplay/attract_watcher.h"
#include "platform/scene_object.h"

void EnableAttractMode() {
    engine::SceneObject& host = engine::SceneObject::Create("AttractMode");
    engine::SceneObject::KeepAcrossScenes(&host);
    host.AddComponent<autoplay::AttractWatcher>();
}
