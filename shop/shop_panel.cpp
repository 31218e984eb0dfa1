/*
 * Runs the shop: it sorts the cells into locked and owned lists, sells random draws, applies the
 * chosen skin or background and offers the rewarded video. SelectBalls, set by the two tab
 * methods, decides which family the shared buy button, OK and the random toggle act on. Taps, OK
 * and the random mode all end in SelectBall or SelectBg, which store the choice before they
 * refresh the cells and the game scene. UpdateStatus rebuilds the lists from the store, and
 * DrawItem then keeps them in step with each purchase.
 */
#include "shop/shop_panel.h"

#include <stdexcept>

#include "platform/random.h"
#include "progress/currency_controller.h"
#include "progress/progress.h"
#include "progress/utils.h"
#include "run/economy.h"
#include "run/game_manager.h"
#include "sdk/sdk_manager.h"
#include "sdk/u8sdk_interface.h"
#include "shell/text_prompt.h"

using Brevant::Utils;

namespace {

// The one result code that pays the reward; any other string counts as a refusal.
constexpr const char* kRewarded = "1";
constexpr engine::Color kWatchReady{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kWatchRefused{0.0f, 0.0f, 0.0f, 0.4f};

// Selecting an item repaints the running game, so the shop works only over a live game scene.
GameManager& Run() {
    if (!GameManager::instance) throw std::runtime_error("the shop has no game scene to dress");
    return *GameManager::instance;
}

// A direct child by name, active or not; null when there is none.
engine::SceneObject* Child(const engine::SceneObject& parent, const std::string& name) {
    engine::Transform* child = parent.GetTransform().Find(name);
    return child ? &child->Object() : nullptr;
}

engine::SceneObject& Check(const engine::SceneObject& toggle) {
    engine::SceneObject* check = Child(toggle, "Check");
    if (!check) throw std::logic_error("\"" + toggle.Path() + "\" has no child \"Check\"");
    return *check;
}

// This pair of overloads lets the DrawItem template read the index of either cell type, whose
// fields have different names.
int ItemIndex(const BallItem& cell) {
    return cell.ballIndex;
}
int ItemIndex(const BGItem& cell) {
    return cell.BgIndex;
}

void SetImageColor(engine::SceneObject& object, engine::Color color) {
    if (auto* image = object.GetComponent<engine::Image>()) image->color = color;
}

// A uniform position in a non-empty list.
template <typename List>
int RandomPosition(const List& list) {
    // An empty list has no position to give; DrawItem returns before it gets here with one.
    return engine::Random::Range(0, static_cast<int>(list.size()));
}

}  // namespace

void ShopPanel::OnStart() {
    UpdateStatus();
}

void ShopPanel::OnEnable() {
    // The shop may open while the Java side is still starting: the button shows once it can
    // say that a video is ready.
    WatchAdBtn->SetActive(false);
    // The answer may come after the panel is hidden or destroyed. The Ref covers the second case
    // and the ActiveInHierarchy test the first.
    engine::Ref<ShopPanel> self(this);
    SDKManager::Instance()->WhenVideoFlagKnown([self](bool ready) {
        if (self && self->Object().ActiveInHierarchy()) self->OfferVideo(ready);
    });
    UpdateStatus();
    // A refused video darkens the button's image, so each opening restores the colour.
    SetImageColor(*WatchAdBtn, kWatchReady);
}

void ShopPanel::OfferVideo(bool ready) {
    WatchAdBtn->SetActive(SDKManager::Instance()->IsAdOpen && ready);
}

void ShopPanel::UpdateStatus() {
    // Every refresh returns to the ball tab. This call sets the buy button from the lists as they
    // were before the rebuild, so the last line of this method sets it again from the new ones.
    ClickBallBtn();
    lockBallItems.clear();
    unLockBallItems.clear();
    lockBgItems.clear();
    unLockBgItems.clear();
    for (const auto& item : items) {
        (Utils::IsBuyedBall(item->ballIndex) ? unLockBallItems : lockBallItems).push_back(item);
    }
    for (const auto& item : bgItems) {
        (Utils::IsBuyBg(item->BgIndex) ? unLockBgItems : lockBgItems).push_back(item);
    }
    // The store is told the number of items from the cells laid out in the scene.
    Utils::SetBallCount(static_cast<int>(items.size()));
    Utils::SetBgCount(static_cast<int>(bgItems.size()));
    if (Utils::IsRandomBall()) Check(*BallRandomBtn).SetActive(true);
    if (Utils::IsRandomBG()) Check(*BGRandomBtn).SetActive(true);
    RandomBuyBallBtn->SetActive(!lockBallItems.empty());
}

void ShopPanel::ClickBallBtn() {
    SelectBalls = true;
    BallScroll->SetActive(true);
    BallBar->SetActive(true);
    BgScroll->SetActive(false);
    BgBar->SetActive(false);
    // The buy button is shared, so each tab shows it only while its own family still has something
    // to draw.
    RandomBuyBallBtn->SetActive(!lockBallItems.empty());
}

void ShopPanel::ClickBgBtn() {
    SelectBalls = false;
    BgScroll->SetActive(true);
    BgBar->SetActive(true);
    BallScroll->SetActive(false);
    BallBar->SetActive(false);
    RandomBuyBallBtn->SetActive(!lockBgItems.empty());
}

void ShopPanel::OnItemClick(int index) {
    if (Utils::IsBuyedBall(index)) {
        SelectBall(index);
    } else {
        // The list is in index order, so the tapped index also finds the cell over which the
        // prompt starts.
        Prompt(items.at(index)->Object(), "未解锁");
    }
}

void ShopPanel::OnBgClick(int index) {
    if (Utils::IsBuyBg(index)) {
        SelectBg(index);
    } else {
        Prompt(bgItems.at(index)->Object(), "未解锁");
    }
}

// The choice is stored first because the cells read it back: going from ball 2 to ball 5, the
// refresh clears the tick on cell 2 and sets it on cell 5. Run() throws without a game scene, by
// which time the choice is already stored.
void ShopPanel::SelectBall(int index) {
    Utils::SetSelectedBallIndex(index);
    Utils::SetCurrBall(index);
    UpdateItemsState();
    Run().player->UpdateBallMaterial();
}

void ShopPanel::SelectBg(int index) {
    Utils::SetSelectedBgIndex(index);
    Utils::SetCurrBg(index);
    UpdateBgState();
    Run().UpdateBgMaterial();
}

void ShopPanel::RandomBuyItem() {
    // A balance equal to the price is enough: at a price of 50, 49 rubies bring the prompt and 50
    // go on to the draw.
    if (CurrencyController::GetBalance() < Economy::Current().drawPrice) {
        engine::SceneObject* button = Child(Object(), "RandomBtn");
        Prompt(button ? *button : Object(), "钻石不足");
        return;
    }
    if (SelectBalls) {
        DrawItem(ItemFamily::Ball, lockBallItems, unLockBallItems, items, ballSprites, buyIndex);
    } else {
        DrawItem(ItemFamily::Background, lockBgItems, unLockBgItems, bgItems, BgSprite, bgBuyIndex);
    }
}

// The draw owns the item at once, in the same save as its price: a game that ends before OK
// (a kill, a crash, a flat battery) must not leave the rubies spent and the item not owned.
template <typename Cell>
void ShopPanel::DrawItem(ItemFamily family, std::vector<engine::Ref<Cell>>& locked,
                         std::vector<engine::Ref<Cell>>& unlocked,
                         const std::vector<engine::Ref<Cell>>& cells,
                         const std::vector<std::string>& sprites, int& drawn) {
    if (locked.empty()) return;
    const int r = RandomPosition(locked);
    // r is a position in the locked list and index is the item's own number. With balls 3, 6 and 9
    // locked, r = 1 draws ball 6: the sprite and the cell are looked up by 6, the erase by 1.
    const int index = ItemIndex(*locked[r]);
    // If the purchase is turned down, the lists, the frame and the drawn index stay as they were.
    if (!CurrencyController::BuyItem(family, index, Economy::Current().drawPrice)) return;
    drawn = index;
    buyFrame->SetActive(true);
    ballImage->sprite = sprites.at(drawn);
    unlocked.push_back(cells.at(drawn));
    locked.erase(locked.begin() + r);
    // Drawing the last locked item hides the buy button.
    RandomBuyBallBtn->SetActive(!locked.empty());
}

// The item has been owned since the draw; OK only wears it and saves that choice.
void ShopPanel::OkClick() {
    if (SelectBalls) {
        SelectBall(buyIndex);
    } else {
        SelectBg(bgBuyIndex);
    }
    Progress::Save();
    CloseBuyFrame();
}

void ShopPanel::CloseBuyFrame() {
    buyFrame->SetActive(false);
}

void ShopPanel::WatchAdsSelectItem() {
    // The slot outlives the scene: a result after a reload finds no shop and is dropped.
    engine::Ref<ShopPanel> self(this);
    // The handler is in place before the video is asked for, so even an immediate result finds it.
    U8SDKInterface::Instance()->OnRewardVideo = [self](const std::string& code) {
        if (self) self->OnRewardVideo(code);
    };
    SDKManager::Instance()->ShowReward();
}

void ShopPanel::OnRewardVideo(const std::string& code) {
    if (code == kRewarded) {
        CurrencyController::CreditBalance(Economy::Current().videoReward);
        Prompt(Object(), "增加20金币");
        return;
    }
    WatchAdBtn->SetActive(false);
    SetImageColor(*WatchAdBtn, kWatchRefused);
}

void ShopPanel::RandomSelectItem(engine::SceneObject& obj) {
    // Switching the mode off leaves the worn item alone; switching it on draws an owned item and
    // wears it straight away.
    bool on = SelectBalls ? Utils::IsRandomBall() : Utils::IsRandomBG();
    if (on) {
        Check(obj).SetActive(false);
        SelectBalls ? Utils::SetIsRandomBall(false) : Utils::SetIsRandomBG(false);
        return;
    }
    Check(obj).SetActive(true);
    if (SelectBalls) {
        Utils::SetIsRandomBall(true);
        RandomBall();
    } else {
        Utils::SetIsRandomBG(true);
        RandomBg();
    }
}

void ShopPanel::RandomBall() {
    SelectBall(Progress::DrawOwned(ItemFamily::Ball));
}

void ShopPanel::RandomBg() {
    SelectBg(Progress::DrawOwned(ItemFamily::Background));
}

void ShopPanel::UpdateItemsState() {
    for (const auto& item : items) item->UpdateItemState();
}

void ShopPanel::UpdateBgState() {
    for (const auto& item : bgItems) item->UpdateItemState();
}

void ShopPanel::Prompt(const engine::SceneObject& at, const std::string& text) const {
    if (!TextPrompt::Instance)
        throw std::runtime_error("no floating prompt to show \"" + text + "\"");
    TextPrompt::Instance->ShowText(&at, text);
}
