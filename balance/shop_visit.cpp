/*
 * Plays a visit to the shop through the panel's own operations, and counts what is owned.
 * VisitShop opens the panel only for a wanted video or an affordable draw, draws until price,
 * stock or a refusal stops it, then turns to the video.
 */
#include "balance/shop_visit.h"

#include "progress/progress.h"
#include "run/economy.h"
#include "sdk/sdk_manager.h"
#include "shop/shop_panel.h"

namespace balance {
namespace {

int Owned(ItemFamily family, int listed) {
    int count = 0;
    for (int i = 0; i < listed; ++i) count += Progress::Owns(family, i) ? 1 : 0;
    return count;
}

ShopPanel* ShopOf(const GameManager& game) {
    return game.shopPanel ? game.shopPanel->GetComponent<ShopPanel>() : nullptr;
}

int Locked(const ShopPanel& shop) {
    return shop.LockedBallCount() + shop.LockedBgCount();
}

bool CanDraw(const ShopPanel& shop) {
    return Progress::Balance() >= Economy::Current().drawPrice && Locked(shop) > 0;
}

void DrawWhileAffordable(ShopPanel& shop, SessionRecord& sitting) {
    // Each draw owns one more item, so this ends; a draw the shop turned down ends it too.
    while (CanDraw(shop)) {
        int lockedBefore = Locked(shop);
        // A tie goes to the balls: 3 and 3 locked picks balls, 2 and 3 picks backgrounds.
        if (shop.LockedBallCount() >= shop.LockedBgCount()) {
            shop.ClickBallBtn();
        } else {
            shop.ClickBgBtn();
        }
        shop.RandomBuyItem();
        // A refused draw leaves CanDraw true, so without this return the loop would not end; it is
        // not counted either.
        if (Locked(shop) == lockedBefore) return;
        shop.OkClick();
        ++sitting.draws;
    }
}

}  // namespace

Collection OwnedNow(const GameManager& game) {
    // The shop's own lists: the store's counts read 1 until the shop has first been shown.
    const ShopPanel* shop = ShopOf(game);
    // Without a shop both counts are 0, so owned equals listed here too.
    if (!shop) return {};
    int balls = static_cast<int>(shop->items.size());
    int backgrounds = static_cast<int>(shop->bgItems.size());
    return {Owned(ItemFamily::Ball, balls) + Owned(ItemFamily::Background, backgrounds),
            balls + backgrounds};
}

void VisitShop(GameManager& game, double videoChance, std::mt19937& random,
               SessionRecord& sitting) {
    ShopPanel* shop = ShopOf(game);
    if (!shop) return;
    // The chance is rolled first, so the random sequence moves on whether or not a video is ready.
    bool watch =
        std::bernoulli_distribution(videoChance)(random) && SDKManager::Instance()->IsVideoFlag();
    if (!watch && !CanDraw(*shop)) return;
    game.ShowShopPanel();
    DrawWhileAffordable(*shop, sitting);
    // No draw follows the video, so its rubies wait for a later visit.
    if (watch && shop->WatchAdBtn->ActiveInHierarchy()) shop->WatchAdsSelectItem();
    game.HideShopPanel();
}

}  // namespace balance
