#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"

// A ball skin's cell in the shop: a lock while the skin is not owned, a tick while it is the
// selected one.
class BallItem : public engine::ComponentOf<BallItem> {
  public:
    engine::Ref<engine::SceneObject> checkImg;
    engine::Ref<engine::SceneObject> lockImg;
    // A price badge, hidden when the cell is created.
    engine::Ref<engine::SceneObject> price;
    // The badge's text, set in the scene.
    engine::Ref<engine::Text> priceTxt;
    int ballIndex = 0;

    void OnCreate() override;

    void UpdateItemState();
    // Shows the tick and hides the lock without reading the store.
    void UnLock();
    // What this skin would cost on its own; the random purchase does not ask.
    int GetPrice() const { return ballIndex < 8 ? 50 : 100; }
};
