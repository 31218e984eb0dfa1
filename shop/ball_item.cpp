/*
 * Repaints one ball cell from the stored ownership and selection, read afresh on each update, so
 * callers must write the store first.
 */
#include "shop/ball_item.h"

#include "progress/utils.h"

using Brevant::Utils;

void BallItem::OnCreate() {
    if (price) price->SetActive(false);
    UpdateItemState();
}

void BallItem::UpdateItemState() {
    bool owned = Utils::IsBuyedBall(ballIndex);
    lockImg->SetActive(!owned);
    checkImg->SetActive(owned && Utils::GetSelectedBallIndex() == ballIndex);
}

void BallItem::UnLock() {
    checkImg->SetActive(true);
    lockImg->SetActive(false);
}
