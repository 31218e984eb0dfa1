#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"

// The shop's cells: one for each ball skin and each background, with a lock while the item is not
// owned and a tick while it is the selected one.
class ShopCell : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> checkImg;
    engine::Ref<engine::SceneObject> lockImg;

    // Shows the tick and hides the lock without reading the store.
    void UnLock();

  protected:
    // The lock while not owned; the tick when `ticked` (owned and selected).
    void ShowState(bool owned, bool ticked);
};

// A ball skin's cell.
class BallItem : public engine::ComponentOf<BallItem, ShopCell> {
  public:
    // A price badge, hidden when the cell is created.
    engine::Ref<engine::SceneObject> price;
    // The badge's text, set in the scene.
    engine::Ref<engine::Text> priceTxt;
    int ballIndex = 0;

    void OnCreate() override;

    void UpdateItemState();
    // What this skin would cost on its own; the random purchase does not ask.
    int GetPrice() const { return ballIndex < 8 ? 50 : 100; }
};

// A background's cell.
class BGItem : public engine::ComponentOf<BGItem, ShopCell> {
  public:
    int BgIndex = 0;

    void OnStart() override { UpdateItemState(); }

    void UpdateItemState();
};
