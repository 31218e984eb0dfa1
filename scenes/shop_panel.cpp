/*
 * Builds the shop screen and the floating text prompt. BuildShopPanel puts a ShopPanel component
 * on the panel first; each part builder then adds its objects and hands the ones the shop works
 * with to that component's fields. ShopWiring carries the scene and the shop through these
 * builders and makes the buttons that call back into the shop. Tall places are set as things are
 * built, and the wide ones by PlaceWhenWide and ShiftWhenWide, which need the tall place to be
 * final. The prize dialog is built last, to lie over the rest of the shop.
 */
#include "scenes/shop_panel.h"

#include <functional>
#include <string>

#include "platform/ui/scroll_list.h"
#include "run/economy.h"
#include "scenes/palette.h"
#include "scenes/placement.h"
#include "scenes/prize_reveal.h"
#include "scenes/shop_pictures.h"
#include "scenes/text_backdrop.h"
#include "scenes/ui_kit.h"
#include "sdk/reward_video_request.h"
#include "shell/buttons.h"
#include "shell/currency_ballance.h"
#include "shell/screen_dump.h"
#include "shell/text_prompt.h"
#include "shop/shop_panel.h"

namespace scenes {
namespace {

namespace colors = palette::ui;
using ui::Place;

// Also handed to MakeShopPictures as the ground of the portraits, so cells, prize tile and
// pictures change colour together.
inline constexpr engine::Color kCellFace = palette::Hex(0xEEF1F8);
inline constexpr engine::Color kLockShade = palette::Hex(0x1B1D33, 0.62f);
inline constexpr engine::Color kToggleBox = palette::Hex(0xC9D2E3);
inline constexpr engine::Color kPrizeGlow = palette::Hex(0xFFC93C, 0.35f);
inline constexpr engine::Color kPrizeHalo = palette::Hex(0xFFC93C, 0.18f);
inline constexpr engine::Color kNoteText = palette::Hex(0x2B2D42, 0.62f);
// Dark enough for the white caption of the tab that is not chosen.
inline constexpr engine::Color kTabTrack = palette::Hex(0x5C6378);
// Opaque: the home screen's title would show through the lists.
inline constexpr engine::Color kShopCard = palette::Hex(0xF7F8FC);

// Three columns take 3 * 188 + 2 * 14 = 592 of the list's 620, leaving 14 at either side.
constexpr engine::Vec2 kCellSize{188.0f, 210.0f};
constexpr float kCellGap = 14.0f;
constexpr int kColumns = 3;
constexpr engine::Vec2 kListSize{620.0f, 560.0f};
// A wide screen is shorter: the card loses this much height, all of it from the lists, and the
// parts above and below them move in by half of it.
constexpr float kWideLoss = 140.0f;

// The panel and what its controls call, for as long as the panel lives.
struct ShopWiring {
    // Plain references: the wiring is a local of BuildShopPanel, so an action that outlives the
    // build must not capture it.
    engine::Scene& scene;
    ShopPanel& shop;

    engine::Button& Button(engine::SceneObject& parent, const std::string& name,
                           const std::string& caption, engine::Color color, const Place& place,
                           std::function<void(ShopPanel&)> operation,
                           const std::string& operationName) const {
        // The action keeps a Ref and its own copy of the operation, so it can outlive the wiring,
        // and a press does nothing once the panel is gone.
        engine::Ref<ShopPanel> target(shop);
        auto action = [target, operation] {
            if (ShopPanel* panel = target.Get()) operation(*panel);
        };
        engine::Button& button = ui::Button(scene, name, parent, caption, color, place, action,
                                            "ShopPanel." + operationName);
        button.Object().AddComponent<MyButton>();
        return button;
    }
};

// Leaves out the flag that makes a picture take presses, so that a press on it reaches the button
// underneath.
engine::Image& Decoration(engine::Scene& scene, const std::string& name,
                          engine::SceneObject& parent, const std::string& sprite,
                          engine::Color color, const Place& place) {
    return ui::Picture(scene, name, parent, sprite, color, place);
}

// A round green mark with a tick, at the top right of what it marks.
engine::SceneObject& Tick(engine::Scene& scene, engine::SceneObject& parent, const Place& place) {
    engine::SceneObject& tick =
        Decoration(scene, "Check", parent, "circle", colors::kReward, place).Object();
    ui::Label(scene, "Mark", tick, "✓", {34, colors::kText, true}, Place::Fill());
    return tick;
}

// A dark veil over the picture with a lock and the way to get the item: the draw.
engine::SceneObject& Lock(engine::Scene& scene, engine::SceneObject& cell, const Place& place) {
    engine::SceneObject& lock =
        Decoration(scene, "Lock", cell, "rounded", kLockShade, place).Object();
    ui::Icon(scene, "Icon", lock, "lock", colors::kText, Place::Centered({0, 22}, {64, 64}));
    ui::Label(scene, "Text", lock, "抽取获得", {26, colors::kText, true},
              Place::Centered({0, -42}, {150, 40}));
    return lock;
}

// Where cell `index` sits in a grid that fills its content rectangle from the top.
Place CellPlace(int index) {
    // Index 4, for example, is row 1, column 1: x = 0 and y = -14 - 105 - 224 = -343 from the
    // content's top edge; column 0 would give x = -202. The place is that of the cell's middle,
    // hence the half height in y.
    int row = index / kColumns;
    int column = index % kColumns;
    float x = (static_cast<float>(column) - (kColumns - 1) / 2.0f) * (kCellSize.x + kCellGap);
    float y = -kCellGap - kCellSize.y / 2 - static_cast<float>(row) * (kCellSize.y + kCellGap);
    return Place::Anchored({0.5f, 1.0f}, {x, y}, kCellSize);
}

// A cell face that is a button, with its picture, lock and tick.
struct Cell {
    engine::SceneObject& object;
    engine::SceneObject& lock;
    engine::SceneObject& check;
};

Cell MakeCell(const ShopWiring& w, engine::SceneObject& content, const std::string& name, int index,
              const std::string& picture, std::function<void(ShopPanel&)> operation,
              const std::string& operationName) {
    // The cell is itself the button, with an empty caption; picture, lock and tick are added to it
    // in that order, so that the tick lies on top.
    engine::Button& face = w.Button(content, name, "", kCellFace, CellPlace(index),
                                    std::move(operation), operationName);
    engine::SceneObject& cell = face.Object();
    // Picture and lock share one place, so the veil covers the picture exactly and leaves the 48
    // units below it clear, where ball cells carry their price.
    const Place picturePlace = Place::Anchored({0.5f, 1.0f}, {0, -84}, {156, 156});
    // kText is white, so the tint leaves the picture's colours as they are.
    Decoration(w.scene, "Picture", cell, picture, colors::kText, picturePlace);
    engine::SceneObject& lock = Lock(w.scene, cell, picturePlace);
    engine::SceneObject& check = Tick(w.scene, cell, Place::Anchored({1, 1}, {-22, -22}, {48, 48}));
    return {cell, lock, check};
}

// A scroll list of `count` cells in rows of three, clipped to its viewport, under `page`.
engine::SceneObject& CellList(engine::Scene& scene, engine::SceneObject& page, int count) {
    // Fills the top 560 units of the page; the 80 left below hold the random toggle.
    engine::SceneObject& view = ui::Node(
        scene, "View", page, Place::Anchored({0.5f, 1.0f}, {0, -kListSize.y / 2}, kListSize));
    // As the height shrinks to 420 the middle moves from -280 to -210, so the top edge stays at
    // the top of the page.
    const engine::Vec2 wideSize{kListSize.x, kListSize.y - kWideLoss};
    PlaceWhenWide(view, Place::Anchored({0.5f, 1.0f}, {0, -wideSize.y / 2}, wideSize));
    auto& list = view.AddComponent<engine::ScrollList>();
    // Rounds up, so that a part-filled row counts: 13 cells need 5 rows and 14 + 5 * 224 = 1134
    // units, with a gap above the first row and below the last. With no cells just one gap is
    // left.
    int rows = (count + kColumns - 1) / kColumns;
    float height = kCellGap + static_cast<float>(rows) * (kCellSize.y + kCellGap);
    engine::SceneObject& content =
        ui::Node(scene, "Content", view, {{0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 0}, {0, height}});
    list.content = content.GetComponent<engine::RectTransform>();
    return content;
}

// A tab's page: its list and its random-mode toggle, shown and hidden with the tab.
engine::SceneObject& Page(engine::Scene& scene, engine::SceneObject& card,
                          const std::string& name) {
    // Page keeps the same middle in both shapes: shrinking by 140 brings its top and bottom in by
    // 70 each, as far as the tabs above and the buttons below are moved.
    engine::SceneObject& page =
        ui::Node(scene, name, card, Place::Centered({0, 8}, {kListSize.x, 640}));
    PlaceWhenWide(page, Place::Centered({0, 8}, {kListSize.x, 640 - kWideLoss}));
    return page;
}

engine::SceneObject& RandomToggle(const ShopWiring& w, engine::SceneObject& page,
                                  const std::string& name, const std::string& caption,
                                  const std::string& explanation) {
    // Made without an action, because the operation needs the toggle's own object, which exists
    // only after this call; onClick gets it below. The face is fully transparent, so only the box,
    // tick and texts show.
    engine::Button& toggle =
        ui::Button(w.scene, name, page, "", palette::Hex(0xFFFFFF, 0.0f),
                   Place::Anchored({0.5f, 0}, {0, 34}, {440, 84}), nullptr, "");
    engine::SceneObject& object = toggle.Object();
    object.AddComponent<MyButton>();
    // The operation is given the toggle's own object.
    engine::Ref<ShopPanel> target(w.shop);
    engine::Ref<engine::SceneObject> self(object);
    toggle.onClick.Add(
        [target, self] {
            if (target && self) target->RandomSelectItem(*self);
        },
        "ShopPanel.RandomSelectItem(" + name + ")");
    const Place box = Place::Anchored({0, 0.5f}, {32, 0}, {48, 48});
    Decoration(w.scene, "Box", object, "rounded", kToggleBox, box);
    // Lies exactly over the box, so hiding the tick leaves the empty box to be seen.
    Tick(w.scene, object, box).SetActive(false);
    // Both texts run from 60 to 440, just right of the box, which ends at 56; the caption's lower
    // edge at -4 clears the note's upper edge at -5.
    engine::Text& label =
        ui::Label(w.scene, "Label", object, caption, {32, colors::kTextDark, true},
                  Place::Anchored({0, 0.5f}, {250, 18}, {380, 44}));
    label.alignment = engine::TextAnchor::MiddleLeft;
    engine::Text& note =
        ui::Label(w.scene, "Explanation", object, explanation, {24, kNoteText, false},
                  Place::Anchored({0, 0.5f}, {250, -22}, {380, 34}));
    note.alignment = engine::TextAnchor::MiddleLeft;
    return object;
}

void BuildBallPage(const ShopWiring& w, engine::SceneObject& card, const ShopPictures& pictures) {
    engine::SceneObject& page = Page(w.scene, card, "BallScroll");
    w.shop.BallScroll = page;
    engine::SceneObject& content = CellList(w.scene, page, static_cast<int>(pictures.balls.size()));
    for (int i = 0; i < static_cast<int>(pictures.balls.size()); ++i) {
        // One index serves as grid position, picture, click argument and ballIndex, so all four
        // keep the order of pictures.balls. The action captures i by value, as the loop is over
        // when a cell is pressed.
        Cell cell = MakeCell(
            w, content, "Ball" + std::to_string(i), i, pictures.balls[i],
            [i](ShopPanel& shop) { shop.OnItemClick(i); },
            "OnItemClick(" + std::to_string(i) + ")");
        auto& item = cell.object.AddComponent<BallItem>();
        // Set before GetPrice is called below, whose result is written into the badge once and not
        // refreshed here.
        item.ballIndex = i;
        item.checkImg = cell.check;
        item.lockImg = cell.lock;
        // Stands 6 to 42 above the cell's bottom edge, in the strip the picture and its veil leave
        // free.
        engine::SceneObject& badge =
            Decoration(w.scene, "Price", cell.object, "rounded", colors::kGold,
                       Place::Anchored({0.5f, 0}, {0, 24}, {120, 36}))
                .Object();
        item.price = badge;
        item.priceTxt = ui::Label(w.scene, "Text", badge, std::to_string(item.GetPrice()),
                                  {26, colors::kTextDark, true}, Place::Fill());
        w.shop.items.push_back(item);
    }
    w.shop.BallRandomBtn =
        RandomToggle(w, page, "BallRandomBtn", "随机使用小球", "回到主页时随机换上已有的小球");
    // The same list the cells were made from, so sprite i belongs to ball i.
    w.shop.ballSprites = pictures.balls;
}

void BuildBackgroundPage(const ShopWiring& w, engine::SceneObject& card,
                         const ShopPictures& pictures) {
    engine::SceneObject& page = Page(w.scene, card, "BgScroll");
    w.shop.BgScroll = page;
    engine::SceneObject& content =
        CellList(w.scene, page, static_cast<int>(pictures.backgrounds.size()));
    // Works as the ball page does, but without a price badge; index, picture and entry in bgItems
    // keep step.
    for (int i = 0; i < static_cast<int>(pictures.backgrounds.size()); ++i) {
        Cell cell = MakeCell(
            w, content, "Bg" + std::to_string(i), i, pictures.backgrounds[i],
            [i](ShopPanel& shop) { shop.OnBgClick(i); }, "OnBgClick(" + std::to_string(i) + ")");
        auto& item = cell.object.AddComponent<BGItem>();
        item.BgIndex = i;
        item.checkImg = cell.check;
        item.lockImg = cell.lock;
        w.shop.bgItems.push_back(item);
    }
    w.shop.BGRandomBtn =
        RandomToggle(w, page, "BGRandomBtn", "随机使用背景", "回到主页时随机换上已有的背景");
    w.shop.BgSprite = pictures.backgrounds;
}

// Two halves of one track; the selected half is filled, the other shows the track.
void BuildTabs(const ShopWiring& w, engine::SceneObject& card) {
    // Track, bars, then buttons: later ones are drawn over earlier ones, so the tab buttons with
    // their clear faces put their captions over the bars and take the presses.
    Decoration(w.scene, "TabTrack", card, "rounded", kTabTrack,
               Place::Centered({0, 380}, {588, 96}));
    // The bars are 286 wide at -147 and 147, so they end 4 short of the track's ends and leave 8
    // between them.
    w.shop.BallBar = Decoration(w.scene, "BallBar", card, "rounded", colors::kPrimary,
                                Place::Centered({-147, 380}, {286, 84}))
                         .Object();
    w.shop.BgBar = Decoration(w.scene, "BgBar", card, "rounded", colors::kPrimary,
                              Place::Centered({147, 380}, {286, 84}))
                       .Object();
    const engine::Color clear = palette::Hex(0xFFFFFF, 0.0f);
    w.Button(
        card, "BallTab", "小球", clear, Place::Centered({-147, 380}, {286, 84}),
        [](ShopPanel& shop) { shop.ClickBallBtn(); }, "ClickBallBtn");
    w.Button(
        card, "BgTab", "背景", clear, Place::Centered({147, 380}, {286, 84}),
        [](ShopPanel& shop) { shop.ClickBgBtn(); }, "ClickBgBtn");
}

void BuildHeader(const ShopWiring& w, engine::SceneObject& card, GameManager& controller) {
    ui::Label(w.scene, "Title", card, "商店", {58, colors::kTextDark, true},
              Place::Centered({0, 472}, {300, 80}));
    // A shared frame for icon and amount, so that the wide layout can shift the two as one.
    engine::SceneObject& balance =
        ui::Node(w.scene, "Balance", card, Place::Centered({-220, 472}, {180, 64}));
    ui::Icon(w.scene, "RubyIcon", balance, "diamond", colors::kRuby,
             Place::Anchored({0, 0.5f}, {22, 0}, {44, 44}));
    engine::Text& amount =
        ui::Label(w.scene, "BalanceText", balance, "0", {40, colors::kTextDark, true},
                  Place::Anchored({0, 0.5f}, {108, 0}, {120, 60}));
    amount.alignment = engine::TextAnchor::MiddleLeft;
    amount.Object().AddComponent<CurrencyBallance>();
    // This button calls the controller and not the shop, so it is made without the wiring and
    // guards its target with a Ref of its own.
    engine::Ref<GameManager> run(controller);
    engine::Button& close = ui::Button(
        w.scene, "CloseButton", card, "close", "", colors::kQuiet,
        Place::Centered({262, 472}, {84, 84}),
        [run] {
            if (run) run->HideShopPanel();
        },
        "GameManager.HideShopPanel");
    close.Object().AddComponent<MyButton>();
}

// The random purchase and the video, direct children of the panel.
void BuildActions(const ShopWiring& w, engine::SceneObject& panel) {
    // At -150 and 150 the two buttons are 300 apart, the default pitch of CentredRow, so with both
    // shown the row leaves them where they were placed. Changing one spacing means changing the
    // other.
    engine::Button& buy = w.Button(
        panel, "RandomBtn", "随机抽取", colors::kPrimary, Place::Centered({-150, -425}, {280, 116}),
        [](ShopPanel& shop) { shop.RandomBuyItem(); }, "RandomBuyItem");
    // Text is the caption ui::Button made; it goes up by 18 to make room for the price line at
    // -28.
    buy.Object().GetTransform().Find("Text")->Object().GetComponent<engine::RectTransform>()->At(
        {0, 18});
    engine::SceneObject& price =
        ui::Node(w.scene, "Price", buy.Object(), Place::Centered({0, -28}, {200, 40}));
    ui::Icon(w.scene, "RubyIcon", price, "diamond", colors::kRuby,
             Place::Anchored({0.5f, 0.5f}, {-30, 0}, {32, 32}));
    ui::Label(w.scene, "Text", price, std::to_string(Economy::Current().drawPrice),
              {30, colors::kText, true}, Place::Anchored({0.5f, 0.5f}, {18, 0}, {70, 40}));
    w.shop.RandomBuyBallBtn = buy.Object();
    // The 20 in the caption is fixed text, while the draw price above is read from Economy.
    engine::Button& watch = w.Button(
        panel, "WatchAdBtn", "看视频 +20", colors::kReward,
        Place::Centered({150, -425}, {280, 116}),
        [](ShopPanel& shop) { shop.WatchAdsSelectItem(); }, "WatchAdsSelectItem");
    watch.Object().AddComponent<RewardVideoLock>();
    // The shop makes this button's own image (the lip under its face) white whenever it shows,
    // and black and faint once a video brings no reward: white it is from the start.
    watch.Object().GetComponent<engine::Image>()->color = colors::kText;
    w.shop.WatchAdBtn = watch.Object();
    // Either may be hidden (nothing left to draw, no video to watch): the other moves to the
    // middle.
    auto& row = panel.AddComponent<CentredRow>();
    // The row sets only where the buttons stand across, so the wide layout can still move them up.
    row.items = {buy.Object(), watch.Object()};
}

// Shown by a successful draw; only OK closes it, which is what makes the item owned.
void BuildBuyFrame(const ShopWiring& w, engine::SceneObject& panel) {
    engine::SceneObject& frame = ui::Node(w.scene, "BuyFrame", panel, Place::Fill());
    // A dialog of its own, over the shop.
    frame.SetTag(screen_dump::kPanelTag);
    // Hidden before PrizeReveal is added, so that the reveal starts when the frame is shown and
    // not as it is built.
    frame.SetActive(false);
    // Covers the shop and takes its presses, which leaves OkButton as the one control in reach.
    ui::Picture(w.scene, "Dim", frame, "white", colors::kDim, Place::Fill(), true);
    engine::SceneObject& card = ui::Picture(w.scene, "Card", frame, "rounded", kShopCard,
                                            Place::Centered({0, 0}, {520, 660}), true)
                                    .Object();
    // A soft halo of two discs, under the title.
    const engine::Vec2 prizeAt{0, 40};
    // A point without size at the prize's middle: scaling it in PrizeReveal grows both discs about
    // that point. Where they overlap, their alphas combine to 1 - 0.82 * 0.65, about 0.47, so the
    // middle is stronger than the rim.
    engine::SceneObject& glow = ui::Node(w.scene, "Glow", card, Place::Centered(prizeAt, {0, 0}));
    Decoration(w.scene, "Outer", glow, "circle", kPrizeHalo, Place::Centered({0, 0}, {440, 440}));
    Decoration(w.scene, "Inner", glow, "circle", kPrizeGlow, Place::Centered({0, 0}, {360, 360}));
    ui::Label(w.scene, "Title", card, "恭喜获得", {52, colors::kTextDark, true},
              Place::Centered({0, 250}, {440, 80}));
    // The picture stands on the face of a shop cell, whose colour its portrait was made on.
    engine::SceneObject& tile = Decoration(w.scene, "Tile", card, "rounded", kCellFace,
                                           Place::Centered(prizeAt, {270, 270}))
                                    .Object();
    // Begins as a plain white sprite, since no item has been drawn yet; the shop is given the
    // image itself.
    w.shop.ballImage = Decoration(w.scene, "Picture", tile, "white", colors::kText,
                                  Place::Centered({0, 0}, {240, 240}));
    auto& reveal = frame.AddComponent<PrizeReveal>();
    // The tile is scaled, not the picture in it, so that face and picture pop as one.
    reveal.prize = tile;
    reveal.glow = glow;
    w.shop.buyPrice =
        ui::Label(w.scene, "PriceText", card,
                  "花费 " + std::to_string(Economy::Current().drawPrice) + " 钻石",
                  {32, colors::kTextDark, false}, Place::Centered({0, -150}, {400, 50}));
    w.Button(
        card, "OkButton", "确定", colors::kPrimary, Place::Centered({0, -250}, {300, 100}),
        [](ShopPanel& shop) { shop.OkClick(); }, "OkClick");
    w.shop.buyFrame = frame;
}

}  // namespace

void BuildShopPanel(engine::Scene& scene, engine::SceneObject& canvas, GameManager& controller) {
    engine::SceneObject& panel = ui::Screen(scene, "ShopPanel", canvas, false);
    ui::Picture(scene, "Dim", panel, "white", colors::kDim, Place::Fill(), true);
    // Added before the parts are built, because their builders fill its fields.
    auto& shop = panel.AddComponent<ShopPanel>();
    controller.shopPanel = &panel;
    ShopWiring wiring{scene, shop};
    engine::SceneObject& card = ui::Picture(scene, "Card", panel, "rounded", kShopCard,
                                            Place::Centered({0, 0}, {660, 1080}), true)
                                    .Object();
    BuildHeader(wiring, card, controller);
    BuildTabs(wiring, card);
    ShopPictures pictures = MakeShopPictures(controller, kCellFace);
    BuildBallPage(wiring, card, pictures);
    BuildBackgroundPage(wiring, card, pictures);
    BuildActions(wiring, panel);
    // The last child added to the panel, so that the dialog lies over the card and both action
    // buttons.
    BuildBuyFrame(wiring, panel);
    PlaceWhenWide(card, Place::Centered({0, 0}, {660, 1080 - kWideLoss}));
    // These are the names given in BuildHeader and BuildTabs; a child renamed there must be
    // renamed here, because the result of Find is used directly. The pages are not listed, as Page
    // sets their wide place.
    for (const char* above :
         {"Title", "Balance", "CloseButton", "TabTrack", "BallBar", "BgBar", "BallTab", "BgTab"}) {
        ShiftWhenWide(card.GetTransform().Find(above)->Object(), {0, -kWideLoss / 2});
    }
    // These belong to the panel, not the card, but the two share a middle: going from -425 to -355
    // keeps the buttons' lower edge 57 above that of the card.
    for (const char* below : {"RandomBtn", "WatchAdBtn"}) {
        ShiftWhenWide(panel.GetTransform().Find(below)->Object(), {0, kWideLoss / 2});
    }
}

// White on a dark pill, so that it reads over any button, card or wall it floats over.
void BuildTextPrompt(engine::Scene& scene, engine::SceneObject& canvas) {
    // Built before the label so that it is drawn behind it, and without a size to begin with.
    engine::Image& backing =
        ui::Picture(scene, "TextPromptBacking", canvas, "rounded", colors::kPrompt,
                    Place::Centered(TextPrompt::kParked, {0, 0}));
    engine::Text& label = ui::Label(scene, "TextPrompt", canvas, "", {40, colors::kText, true},
                                    Place::Centered(TextPrompt::kParked, {600, 64}));
    // Zero alpha keeps the label invisible until something raises it.
    label.color.a = 0.0f;
    label.Object().AddComponent<TextPrompt>();
    backing.Object().AddComponent<TextBackdrop>().label = label;
}

}  // namespace scenes
