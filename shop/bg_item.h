#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

// A background's cell in the shop: a lock while the background is not owned, a tick while it is
// the selected one.
class BGItem : public engine::ComponentOf<BGItem> {
  public:
    engine::Ref<engine::SceneObject> checkImg;
    engine::Ref<engine::SceneObject> lockImg;
    int BgIndex = 0;

    void OnStart() override { UpdateItemState(); }

    void UpdateItemState();
    // Shows the tick and hides the lock without reading the store.
    void UnLock();
};
