#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/progress.h"
#include "shop/shop_items.h"

// The shop over the game scene: a tab of ball skins and a tab of tube backgrounds, each a list of
// cells. An owned cell tapped is worn at once; 50 rubies draw a random item not yet owned in the
// current tab, owned from the draw on, which OK then wears; a toggle per tab has a random owned
// item worn on every load; a rewarded video gives 20 rubies. Refreshed when its scene starts and
// whenever it is shown.
class ShopPanel : public engine::ComponentOf<ShopPanel> {
  public:
    engine::Ref<engine::SceneObject> buyFrame;
    engine::Ref<engine::Text> buyPrice;
    // Shows the drawn item's picture.
    engine::Ref<engine::Image> ballImage;
    engine::Ref<engine::SceneObject> BallBar;
    engine::Ref<engine::SceneObject> BgBar;
    engine::Ref<engine::SceneObject> BallScroll;
    engine::Ref<engine::SceneObject> BgScroll;
    // The one random-purchase button of both tabs.
    engine::Ref<engine::SceneObject> RandomBuyBallBtn;
    // Carries an image widget.
    engine::Ref<engine::SceneObject> WatchAdBtn;
    // The random-mode toggles; each has a child "Check" shown while its mode is on.
    engine::Ref<engine::SceneObject> BallRandomBtn;
    engine::Ref<engine::SceneObject> BGRandomBtn;
    // Pictures (sprite names) by ball index, and the cells in ball-index order.
    std::vector<std::string> ballSprites;
    std::vector<engine::Ref<BallItem>> items;
    // Pictures by background index, and the cells in background-index order.
    std::vector<std::string> BgSprite;
    std::vector<engine::Ref<BGItem>> bgItems;

  private:
    std::vector<engine::Ref<BallItem>> lockBallItems;
    std::vector<engine::Ref<BGItem>> lockBgItems;
    std::vector<engine::Ref<BallItem>> unLockBallItems;
    std::vector<engine::Ref<BGItem>> unLockBgItems;
    bool SelectBalls = true;
    int buyIndex = 0;
    int bgBuyIndex = 0;

  public:
    void OnStart() override;
    // Shown: the watch button, a refresh, the watch button's colour.
    void OnEnable() override;

    void ClickBallBtn();
    void ClickBgBtn();
    void OnItemClick(int index);
    void OnBgClick(int index);
    void RandomBuyItem();
    void OkClick();
    void CloseBuyFrame();
    void WatchAdsSelectItem();
    void RandomSelectItem(engine::SceneObject& obj);
    void RandomBall();
    void RandomBg();
    void UpdateItemsState();
    void UpdateBgState();

    bool IsBallTab() const { return SelectBalls; }
    // The index the last draw of the tab picked.
    int BuyIndex() const { return buyIndex; }
    int BgBuyIndex() const { return bgBuyIndex; }
    int LockedBallCount() const { return static_cast<int>(lockBallItems.size()); }
    int LockedBgCount() const { return static_cast<int>(lockBgItems.size()); }

  private:
    void UpdateStatus();
    void SelectBall(int index);
    void SelectBg(int index);
    template <typename Cell>
    void DrawItem(ItemFamily family, std::vector<engine::Ref<Cell>>& locked,
                  std::vector<engine::Ref<Cell>>& unlocked,
                  const std::vector<engine::Ref<Cell>>& cells,
                  const std::vector<std::string>& sprites, int& drawn);
    void OnRewardVideo(const std::string& code);
    // The watch button, for a video ready or not.
    void OfferVideo(bool ready);
    // The floating prompt, started over `at`.
    void Prompt(const engine::SceneObject& at, const std::string& text) const;
};
