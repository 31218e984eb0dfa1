/*
 * Registers the first copy and keeps it across scenes; a later copy destroys its whole object.
 */
#include "sdk/game_master.h"

#include "platform/scene_object.h"

void GameMaster::OnCreate() {
    if (!instance) {
        instance = this;
        engine::SceneObject::KeepAcrossScenes(&Object());
    } else if (instance.Get() != this) {
        engine::SceneObject::Destroy(&Object());
    }
}
