/*
 * Sets each shop cell's lock and tick from what the store says is owned and selected.
 */
#include "shop/shop_items.h"

#include "progress/utils.h"

using Brevant::Utils;

void ShopCell::UnLock() {
    checkImg->SetActive(true);
    lockImg->SetActive(false);
}

void ShopCell::ShowState(bool owned, bool ticked) {
    lockImg->SetActive(!owned);
    checkImg->SetActive(ticked);
}

void BallItem::OnCreate() {
    // The badge may be left unset; the lock and tick may not, as ShowState uses them without a
    // test.
    if (price) price->SetActive(false);
    UpdateItemState();
}

void BallItem::UpdateItemState() {
    // The selection is read only for an owned item.
    const bool owned = Utils::IsBuyedBall(ballIndex);
    ShowState(owned, owned && Utils::GetSelectedBallIndex() == ballIndex);
}

void BGItem::UpdateItemState() {
    const bool owned = Utils::IsBuyBg(BgIndex);
    ShowState(owned, owned && Utils::GetSelectBgIndex() == BgIndex);
}
