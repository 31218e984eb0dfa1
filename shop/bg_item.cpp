/*
 * Repaints one background cell from the store, so a purchase or selection must be stored before
 * the update.
 */
#include "shop/bg_item.h"

#include "progress/utils.h"

using Brevant::Utils;

void BGItem::UpdateItemState() {
    bool owned = Utils::IsBuyBg(BgIndex);
    lockImg->SetActive(!owned);
    checkImg->SetActive(owned && Utils::GetSelectBgIndex() == BgIndex);
}

void BGItem::UnLock() {
    checkImg->SetActive(true);
    lockImg->SetActive(false);
}
