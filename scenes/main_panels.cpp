/*
 * Builds the canvas of the game scene and its screens, and fills the run controller's fields with
 * the panels, texts and buttons made on the way. BuildPanels creates the canvas and then calls the
 * builders in turn. Their order decides which screen covers which, and BuildContinue and
 * RouteBackKey also look up by name objects that earlier calls made. Wiring carries the scene and
 * both controllers into the builders and turns a GameManager method into a button's action.
 * Positions are given for the tall layout first, and ShiftWhenWide then adds the offset for a wide
 * canvas.
 */
#include "scenes/main_panels.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/audio.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "progress/utils.h"
#include "run/timer_text.h"
#include "scenes/continue_offer.h"
#include "scenes/count_pop.h"
#include "scenes/dialog_templates.h"
#include "scenes/dot_ring.h"
#include "scenes/palette.h"
#include "scenes/panel_motion.h"
#include "scenes/placement.h"
#include "scenes/run_summary.h"
#include "scenes/settings_panels.h"
#include "scenes/shop_panel.h"
#include "scenes/steer_hint.h"
#include "scenes/ui_kit.h"
#include "sdk/reward_video_request.h"
#include "shell/back_key_router.h"
#include "shell/buttons.h"
#include "shell/currency_ballance.h"
#include "shell/evaluation_panel.h"

namespace scenes {
namespace {

namespace colors = palette::ui;
// How long the crash's burst plays before the game-over screen moves in over it.
constexpr float kBurstSeconds = 0.45f;
constexpr const char* kSteeringHint = "按 ← → 键或左右滑动，转动小球";
// On a wide canvas the run's scores stand on the left and the continue offer on the right.
constexpr engine::Vec2 kWideLayoutSize{1400, 960};
// The scores' title and the continue card are both 600 wide, so moving them 360 to either side
// gives columns at -660..-60 and 60..660, inside the -700..700 of the 1400-wide layout.
constexpr engine::Vec2 kWideScoresShift{-360, -80};
// The upward part keeps the offer on the screen: its lower buttons reach down to -470 - 55 = -525
// from the centre, past the -480 edge of a 960-high layout. Raised by 230 they end at -295.
constexpr engine::Vec2 kWideOfferShift{360, 230};
using ui::Place;
using Operation = void (GameManager::*)();

// A control's action: the controller's operation, for as long as the controller lives.
struct Wiring {
    // These are plain references, and the Wiring itself is a local of BuildPanels. Builders may
    // use it while they run, but an action that is called later must not hold on to it.
    engine::Scene& scene;
    GameManager& controller;
    MainController& sceneController;

    engine::Button& Button(engine::SceneObject& parent, const std::string& name,
                           const std::string& caption, engine::Color color, const Place& place,
                           Operation operation, const std::string& operationName,
                           const std::string& icon = "") const {
        // Copied into the action because a press can come long after this Wiring is gone, and
        // naming the member `controller` inside the lambda would capture `this`. Once the
        // controller is gone, Get gives null and the press does nothing.
        engine::Ref<GameManager> target(controller);
        auto action = [target, operation] {
            if (GameManager* gm = target.Get()) (gm->*operation)();
        };
        // The name travels as text beside the method pointer and nothing ties the two together, so
        // change both when a button gets another operation.
        return ui::Button(scene, name, parent, icon, caption, color, place, action,
                          "GameManager." + operationName);
    }
    // For operations that make no click sound of their own.
    engine::Button& ClickingButton(engine::SceneObject& parent, const std::string& name,
                                   const std::string& caption, engine::Color color,
                                   const Place& place, Operation operation,
                                   const std::string& operationName,
                                   const std::string& icon = "") const {
        engine::Button& button =
            Button(parent, name, caption, color, place, operation, operationName, icon);
        button.Object().AddComponent<MyButton>();
        return button;
    }
};

// `at` is measured from the parent's centre. The object is named "Card" whatever it holds, and
// that name is part of the paths in RouteBackKey, such as "EvaluationPanel/Card/CloseBtn".
engine::SceneObject& Card(engine::Scene& scene, engine::SceneObject& parent, engine::Vec2 at,
                          engine::Vec2 size) {
    return ui::Picture(scene, "Card", parent, "rounded", colors::kCard, Place::Centered(at, size),
                       true)
        .Object();
}

// A dimmed layer over the game that keeps presses from what lies under it.
engine::SceneObject& Modal(engine::Scene& scene, engine::SceneObject& canvas,
                           const std::string& name) {
    engine::SceneObject& layer = ui::Screen(scene, name, canvas, false);
    // Added before anything else on the layer, so that what the caller builds afterwards is drawn
    // over the dim and not under it.
    ui::Picture(scene, "Dim", layer, "white", colors::kDim, Place::Fill(), true);
    return layer;
}

void Title(engine::Scene& scene, engine::SceneObject& card, const std::string& text, float y) {
    ui::Label(scene, "Title", card, text, {52, colors::kTextDark, true},
              Place::Centered({0, y}, {520, 90}));
}

// The best score and the ruby balance, side by side in two pills.
void BuildRecords(engine::Scene& scene, engine::SceneObject& home, engine::Vec2 anchor) {
    // The pills sit 130 to either side of the anchor and are 240 wide, which leaves 20 between
    // them. Inside each, the icon covers -108..-64 and the text box -63..107, so a wider icon
    // would run into the digits.
    const engine::Vec2 pill{240, 64};
    engine::SceneObject& best = ui::Picture(scene, "BestScore", home, "rounded", colors::kPill,
                                            Place::Anchored(anchor, {-130, 0}, pill))
                                    .Object();
    ui::Icon(scene, "Icon", best, "star", colors::kGold, Place::Centered({-86, 0}, {44, 44}));
    // The best score is read once, while the scene is being built. No reference to this text is
    // kept, so a record set later does not reach it from here.
    ui::Label(scene, "Text", best, std::to_string(Brevant::Utils::GetBestScore()),
              {36, colors::kText, true}, Place::Centered({22, 0}, {170, 56}));
    engine::SceneObject& rubies = ui::Picture(scene, "RubyBalance", home, "rounded", colors::kPill,
                                              Place::Anchored(anchor, {130, 0}, pill))
                                      .Object();
    ui::Icon(scene, "Icon", rubies, "diamond", colors::kRuby, Place::Centered({-86, 0}, {44, 44}));
    engine::Text& balance = ui::Label(scene, "Text", rubies, "0", {36, colors::kText, true},
                                      Place::Centered({22, 0}, {170, 56}));
    // No controller field refers to this text. The component is its only link to the balance, and
    // without it the pill would stay at the "0" given above.
    balance.Object().AddComponent<CurrencyBallance>();
}

void BuildHome(const Wiring& w, engine::SceneObject& canvas) {
    engine::Scene& scene = w.scene;
    engine::SceneObject& home = ui::Screen(scene, "HomePanel", canvas, true);
    // Home uses half of PanelMotion's default rise, 40 instead of 80, and keeps the default delay
    // of zero, so it starts moving as soon as it is shown.
    auto& rise = home.AddComponent<PanelMotion>();
    rise.offset = {0, -40};
    rise.seconds = 0.35f;
    w.controller.homePanel = home;
    ui::Label(scene, "Title", home, "极速管道球", {112, colors::kText, true},
              Place::Anchored({0.5f, 0.82f}, {0, 0}, {640, 170}));
    ui::Label(scene, "Subtitle", home, "穿过缝隙 · 收集钻石", {38, colors::kTextSoft, false},
              Place::Anchored({0.5f, 0.745f}, {0, 0}, {640, 60}));
    // Above the ball, which waits at the bottom of the tube in the lower third of the screen.
    const engine::Vec2 menu{0.5f, 0.58f};
    BuildRecords(scene, home, {0.5f, 0.685f});
    w.ClickingButton(home, "PlayButton", "开始游戏", colors::kPrimary,
                     Place::Anchored(menu, {0, 0}, {440, 140}), &GameManager::StartGame,
                     "StartGame", "play_arrow");
    // Shop and settings are 210 wide at -115 and 115, so together they span -220..220: exactly the
    // width of the play button above them, with a gap of 20 in the middle.
    w.ClickingButton(home, "ShopButton", "商店", colors::kSecondary,
                     Place::Anchored(menu, {-115, -170}, {210, 100}), &GameManager::ShowShopPanel,
                     "ShowShopPanel", "storefront");
    w.Button(home, "SettingButton", "设置", colors::kSecondary,
             Place::Anchored(menu, {115, -170}, {210, 100}), &GameManager::ShowSettings,
             "ShowSettings", "settings");
    // Shown by nothing: the controller hides both when the scene starts.
    engine::Ref<MainController> scores(w.sceneController);
    // Wiring::Button accepts only GameManager methods, so this button, which calls the scene
    // controller, is built directly. It follows the same rule: the action holds a Ref by value and
    // checks it on each press.
    w.controller.leaderboardBtn = ui::Button(
                                      scene, "LeaderboardButton", home, "排行榜", colors::kQuiet,
                                      Place::Anchored(menu, {-115, -290}, {210, 90}),
                                      [scores] {
                                          if (MainController* c = scores.Get())
                                              c->ShowLeaderboard();
                                      },
                                      "MainController.ShowLeaderboard")
                                      .Object();
    w.controller.rateBtn = ui::Button(scene, "RateButton", home, "评价", colors::kQuiet,
                                      Place::Anchored(menu, {115, -290}, {210, 90}), nullptr, "")
                               .Object();
    w.controller.rateBtn->AddComponent<ButtonRate>();
    ui::Label(scene, "Hint", home, kSteeringHint, {30, colors::kTextSoft, false},
              Place::Anchored({0.5f, 0.08f}, {0, 0}, {680, 50}));
    // The shorter wide screen has less room between its shares of the height: the title rises
    // towards the top and the menu sinks towards the ball, leaving the records room between.
    const std::pair<const char*, engine::Vec2> wideShifts[] = {
        {"Title", {0, 40}},       {"Subtitle", {0, 12}},       {"PlayButton", {0, -20}},
        {"ShopButton", {0, -20}}, {"SettingButton", {0, -20}}, {"LeaderboardButton", {0, -20}},
        {"RateButton", {0, -20}}};
    // On a 960-high canvas the play button's top would lie at 0.58 * 960 + 70 = 627, touching the
    // record pills, whose bottom is at 0.685 * 960 - 32 = 626. Sinking it by 20 opens a gap of
    // about 19. The names must match the children built above, because the result of Find is used
    // without a check.
    for (const auto& [name, by] : wideShifts) {
        ShiftWhenWide(home.GetTransform().Find(name)->Object(), by);
    }
}

// Below the ball and its trail, clear of the rings: the first run's hint, in the home screen's
// words, until the player steers.
void BuildSteerHint(engine::Scene& scene, engine::SceneObject& hud) {
    // The component sits on this outer node while its face is the pill beneath, so the pill and
    // its text can be hidden without switching off the object that carries the component.
    engine::SceneObject& hint =
        ui::Node(scene, "SteerHint", hud, Place::Anchored({0.5f, 0.13f}, {0, 0}, {600, 90}));
    engine::SceneObject& pill =
        ui::Picture(scene, "Pill", hint, "rounded", colors::kPrompt, Place::Fill()).Object();
    ui::Label(scene, "Text", pill, kSteeringHint, {34, colors::kText, true}, Place::Fill());
    hint.AddComponent<SteerHint>().face = pill;
}

void BuildPlaying(const Wiring& w, engine::SceneObject& canvas) {
    engine::Scene& scene = w.scene;
    engine::SceneObject& hud = ui::Screen(scene, "PlayPanel", canvas, false);
    w.controller.playPanel = hud;
    const engine::Vec2 top{0.5f, 1.0f};
    const engine::Vec2 topLeft{0.0f, 1.0f};
    engine::Text& score = ui::Label(scene, "ScoreText", hud, "0", {110, colors::kText, true},
                                    Place::Anchored(top, {0, -130}, {420, 150}));
    score.Object().AddComponent<CountPop>().sparkColor = colors::kGold;
    w.controller.scoreTxt = score;
    engine::Image& gem = ui::Icon(scene, "RubyIcon", hud, "diamond", colors::kRuby,
                                  Place::Anchored(topLeft, {56, -64}, {56, 56}));
    engine::Text& rubies = ui::Label(scene, "RubyText", hud, "0", {46, colors::kText, true},
                                     Place::Anchored(topLeft, {160, -64}, {160, 64}));
    // Aligned left so that a growing count extends away from the icon; centred text would spread
    // both ways and drift from it.
    rubies.alignment = engine::TextAnchor::MiddleLeft;
    auto& sparkle = rubies.Object().AddComponent<CountPop>();
    // Both counters in the HUD carry a CountPop. The score keeps the default for floatGain, while
    // the rubies turn it off and take the icon as sparkFrom.
    sparkle.floatGain = false;
    sparkle.sparkFrom = gem.Object();
    sparkle.sparkColor = palette::Hex(0xFF8FA8);
    w.controller.rubyTxt = rubies;
    w.Button(hud, "PauseButton", "", palette::Hex(0xFFFFFF, 0.22f),
             Place::Anchored({1.0f, 1.0f}, {-68, -64}, {96, 96}), &GameManager::PauseGame,
             "PauseGame", "pause");
    BuildSteerHint(scene, hud);
}

// A record of the run in a pill: an icon and its text.
engine::Text& RecordPill(engine::Scene& scene, engine::SceneObject& over, const std::string& name,
                         const std::string& icon, engine::Color iconColor, engine::Vec2 at) {
    const engine::Vec2 top{0.5f, 1.0f};
    const engine::Vec2 size{290, 76};
    // Pill and text are siblings under the panel, not parent and child, and only the text is
    // returned. The callers can therefore fill the text but get no hold on the pill.
    engine::SceneObject& pill = ui::Picture(scene, name + "Pill", over, "rounded", colors::kPill,
                                            Place::Anchored(top, at, size))
                                    .Object();
    ShiftWhenWide(pill, kWideScoresShift);
    ui::Icon(scene, "Icon", pill, icon, iconColor, Place::Anchored({0, 0.5f}, {42, 0}, {46, 46}));
    // Just after the icon, whatever its length.
    const float textWidth = size.x - 84;
    // The text box runs from 84 inside the pill's left edge to its right edge. For the pill at x =
    // -152, which covers -297..-7, the width is 290 - 84 = 206 and the centre -152 + 84 - 145 +
    // 103 = -110, so the box covers -213..-7.
    engine::Text& text =
        ui::Label(scene, name + "Text", over, "", {34, colors::kText, true},
                  Place::Anchored(top, at + engine::Vec2(84 - size.x / 2 + textWidth / 2, 0),
                                  {textWidth, 70}));
    text.alignment = engine::TextAnchor::MiddleLeft;
    text.wrap = false;
    // The text does not follow the pill, so it needs the same shift; without it the words would
    // stay in the middle on a wide canvas while their pill moved left.
    ShiftWhenWide(text.Object(), kWideScoresShift);
    return text;
}

void BuildGameOver(const Wiring& w, engine::SceneObject& canvas) {
    engine::Scene& scene = w.scene;
    engine::SceneObject& over = Modal(scene, canvas, "GameOverPanel");
    // After the burst has been seen.
    over.AddComponent<PanelMotion>().delay = kBurstSeconds;
    w.controller.gameoverPanel = over;
    const engine::Vec2 top{0.5f, 1.0f};
    ShiftWhenWide(ui::Label(scene, "Title", over, "游戏结束", {76, colors::kText, true},
                            Place::Anchored(top, {0, -150}, {600, 100}))
                      .Object(),
                  kWideScoresShift);
    ShiftWhenWide(ui::Label(scene, "ScoreLabel", over, "本局得分", {36, colors::kTextSoft, false},
                            Place::Anchored(top, {0, -255}, {400, 50}))
                      .Object(),
                  kWideScoresShift);
    w.controller.gameOverScoreTxt =
        ui::Label(scene, "ScoreText", over, "0", {150, colors::kText, true},
                  Place::Anchored(top, {0, -365}, {500, 170}));
    ShiftWhenWide(w.controller.gameOverScoreTxt->Object(), kWideScoresShift);
    w.controller.gameOverBestTxt =
        RecordPill(scene, over, "Best", "star", colors::kGold, {-152, -490});
    // RecordPill leaves its text empty and in the plain text colour, so the best score gets a
    // starting value and its gold here. The rubies text stays empty and is handed to RunSummary
    // below.
    w.controller.gameOverBestTxt->SetText("最高分 0");
    w.controller.gameOverBestTxt->color = colors::kGold;
    engine::Text& rubies = RecordPill(scene, over, "Rubies", "diamond", colors::kRuby, {152, -490});
    // The controller's mark of a new best; what the player sees is the badge.
    engine::SceneObject& mark = ui::Node(scene, "NewBestMark", over, Place::Fill());
    // Mark and badge both start hidden and both go to RunSummary, but the controller is given only
    // the mark. The mark has no picture of its own, so switching it on shows nothing by itself.
    mark.SetActive(false);
    w.controller.newBest = mark;
    engine::SceneObject& badge = ui::Picture(scene, "NewBest", over, "rounded", colors::kBadge,
                                             Place::Anchored(top, {200, -290}, {200, 64}))
                                     .Object();
    ShiftWhenWide(badge, kWideScoresShift);
    ui::Label(scene, "Text", badge, "新纪录!", {34, colors::kText, true}, Place::Fill());
    badge.SetActive(false);
    auto& summary = over.AddComponent<RunSummary>();
    summary.newBestMark = mark;
    summary.badge = badge;
    summary.rubies = rubies;
    // The summary begins at 0.45 + 0.2 = 0.65 seconds. The panel starts to move at 0.45 and takes
    // the default 0.3, so the summary sets in shortly before the panel comes to rest at 0.75.
    summary.delay = kBurstSeconds + 0.2f;
    summary.fanfare = engine::AudioClip::Load("record");
}

// Sits under the game-over scores, which stay in view while the offer runs.
void BuildContinue(const Wiring& w, engine::SceneObject& canvas) {
    engine::Scene& scene = w.scene;
    // A plain screen and not a Modal: the dim of the game-over panel already lies beneath, and a
    // second one would darken the scores that should stay readable.
    engine::SceneObject& offer = ui::Screen(scene, "ContinuePanel", canvas, false);
    auto& slide = offer.AddComponent<PanelMotion>();
    // The offer follows the game-over panel by 0.15 seconds, starting at 0.6, and rises from 160
    // below its place, twice the default distance.
    slide.delay = kBurstSeconds + 0.15f;
    slide.offset = {0, -160};
    w.controller.continuePanel = offer;
    engine::SceneObject& card = Card(scene, offer, {0, -170}, {600, 500});
    ShiftWhenWide(card, kWideOfferShift);
    ui::Label(scene, "Prompt", card, "继续挑战？", {44, colors::kTextDark, true},
              Place::Centered({0, 190}, {500, 70}));
    // Ring and digits share the centre {0, 65}, and the digits' box of 150 by 120 fits inside the
    // ring's 176. Move or resize them together.
    DotRing& ring = BuildDotRing(scene, "Ring", card, Place::Centered({0, 65}, {176, 176}), 32, 14);
    ring.lit = colors::kPrimary;
    ring.unlit = palette::Hex(0x2B2D42, 0.12f);
    engine::Text& digits =
        ui::Label(scene, "CountdownText", card, "3", {96, colors::kPrimary, true},
                  Place::Centered({0, 65}, {150, 120}));
    auto& countdown = digits.Object().AddComponent<TimerText>();
    // With hours and minutes switched off the countdown is a bare number of seconds, short enough
    // to stand inside the ring.
    countdown.countUp = false;
    countdown.showHour = false;
    countdown.showMinute = false;
    countdown.timeValue = TimerText::kValueWhenHidden;
    // A second tap while the video is on its way would find none ready and go home.
    engine::SceneObject& revive =
        w.ClickingButton(card, "ReviveButton", "看视频复活", colors::kReward,
                         Place::Centered({0, -105}, {480, 120}), &GameManager::ResurrectionPlay,
                         "ResurrectionPlay", "smart_display")
            .Object();
    revive.AddComponent<RewardVideoLock>();
    engine::Text& waiting =
        ui::Label(scene, "WaitingText", card, "", {30, palette::Hex(0x2B2D42, 0.7f), false},
                  Place::Centered({0, -205}, {480, 50}));
    waiting.Object().SetActive(false);
    // The back and replay buttons belong to the offer and not to the card, so shifting the card
    // does not carry them along and each gets the same shift of its own.
    countdown.mBtnBack = w.Button(offer, "BackButton", "返回主页", colors::kQuiet,
                                  Place::Centered({-150, -470}, {284, 110}), &GameManager::BackHome,
                                  "BackHome", "home")
                             .Object();
    ShiftWhenWide(*countdown.mBtnBack, kWideOfferShift);
    countdown.mBtnReplay = w.ClickingButton(offer, "ReplayButton", "再来一局", colors::kPrimary,
                                            Place::Centered({150, -470}, {284, 110}),
                                            &GameManager::RePlayGame, "RePlayGame", "replay")
                               .Object();
    ShiftWhenWide(*countdown.mBtnReplay, kWideOfferShift);
    // Both fields refer to the same TimerText. If the countdown is ever replaced, set both, or the
    // controller would work with two different timers.
    w.controller.continueTimer = countdown;
    w.controller.tt = countdown;
    auto& look = offer.AddComponent<ContinueOffer>();
    look.timer = countdown;
    look.card = card;
    look.ring = ring;
    // The group goes on the button's own object, so ContinueOffer can treat the button with its
    // icon and caption as one.
    look.revive = revive.AddComponent<engine::CanvasGroup>();
    look.waiting = waiting;
    // This finds the title only because BuildGameOver has already run. If the panel or its title
    // had another name, the heading would be left unset without any error.
    if (engine::Transform* title = canvas.GetTransform().Find("GameOverPanel/Title")) {
        look.heading = title->Object().GetComponent<engine::Text>();
    }
}

void BuildEvaluation(const Wiring& w, engine::SceneObject& canvas) {
    engine::SceneObject& panel = Modal(w.scene, canvas, "EvaluationPanel");
    w.controller.EvaluationPanel = panel;
    panel.AddComponent<::EvaluationPanel>();
    engine::SceneObject& card = Card(w.scene, panel, {0, 0}, {560, 440});
    Title(w.scene, card, "喜欢极速管道球吗？", 120);
    // The controller gives both buttons their actions when the scene starts.
    w.controller.EvaluationBtn =
        ui::Button(w.scene, "EvaluationBtn", card, "去评价", colors::kPrimary,
                   Place::Centered({0, -10}, {400, 110}), nullptr, "");
    // RouteBackKey finds this button by its path, so its name has to stay in step with the list
    // there.
    w.controller.CloseBtn = ui::Button(w.scene, "CloseBtn", card, "以后再说", colors::kQuiet,
                                       Place::Centered({0, -140}, {400, 100}), nullptr, "");
}

// The back key steps back from the top screen the way its own buttons do.
void RouteBackKey(engine::SceneObject& canvas, GameManager& controller) {
    auto& router = canvas.AddComponent<BackKeyRouter>();
    // Copied from the controller's field, so BuildHome must have filled it before this runs.
    router.home = controller.homePanel;
    // Top first: what opens over a panel comes before it.
    for (const char* path :
         {"ShopPanel/BuyFrame/Card/OkButton", "SettingsPanel/HelperPanel/Panel/Image/BtnReturn",
          "EmailPanel/Card/Btn_Close_UserPanel",
          "PrivacyPolicyPanel/Card/CloseButton_PrivacyPolicy",
          "UserAgreementPanel/Card/CloseButton_UserAgreement",
          "SettingsPanel/Card/CloseButton_SettingPanel", "ShopPanel/Card/CloseButton",
          "EvaluationPanel/Card/CloseBtn", "PlayPanel/PauseButton", "ContinuePanel/BackButton"}) {
        // A path that leads nowhere, or to an object without a Button, is passed over silently.
        // Renaming a panel, card or button in its builder therefore drops its step from the back
        // key with no error; update the path here as well.
        if (engine::Transform* step = canvas.GetTransform().Find(path)) {
            if (auto* button = step->Object().GetComponent<engine::Button>()) {
                router.steps.emplace_back(*button);
            }
        }
    }
}

}  // namespace

void BuildPanels(engine::Scene& scene, GameManager& controller, MainController& sceneController) {
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    // The whole portrait layout fits on every screen shape, and taller screens give the corners
    // of the HUD more room; a landscape screen fits a wide layout instead, so that a phone's
    // column does not shrink to the screen's height.
    auto& scaler = canvas.AddComponent<engine::Canvas>();
    scaler.scaleMode = engine::Canvas::ScaleMode::Expand;
    scaler.wideReferenceSize = kWideLayoutSize;
    Wiring wiring{scene, controller, sceneController};
    // Back to front: later screens cover earlier ones.
    BuildPlaying(wiring, canvas);
    BuildHome(wiring, canvas);
    BuildGameOver(wiring, canvas);
    BuildContinue(wiring, canvas);
    BuildSettingsPanels(scene, canvas, controller);
    BuildShopPanel(scene, canvas, controller);
    BuildEvaluation(wiring, canvas);
    BuildDialogs(scene, canvas, controller);
    // The last builder to add to the canvas, so the text prompt lies over the screens and dialogs
    // made before it.
    BuildTextPrompt(scene, canvas);
    // Has to follow the builders, since it looks up their finished buttons by path and a button
    // made later would get no step.
    RouteBackKey(canvas, controller);
}

}  // namespace scenes
