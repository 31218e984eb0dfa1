/*
 * Builds the settings, e-mail and policy panels as trees of UI objects under the canvas, and adds
 * the components that work them. PanelRoot gives a panel its tag, backdrop and own component;
 * PageRoot adds an opaque cover for the two policies. Cards, titles and buttons are then placed by
 * offsets from the middle of their card. Buttons are made without an action, except the settings
 * close button, which calls the run controller. HasContactPages decides on the flavours' extra
 * row, and with it on the height of the settings card.
 */
#include "scenes/settings_panels.h"

#include <string>

#include "flavour/game_config.h"
#include "flavour/version.h"
#include "platform/log.h"
#include "platform/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/paragraph_text.h"
#include "platform/ui/screen_cover.h"
#include "platform/ui/scroll_list.h"
#include "scenes/palette.h"
#include "scenes/placement.h"
#include "scenes/ui_kit.h"
#include "shell/buttons.h"
#include "shell/compliance_buttons.h"
#include "shell/helper_panel.h"
#include "shell/screen_dump.h"
#include "shell/ui_canvas_panels.h"

namespace scenes {
namespace {

namespace colors = palette::ui;
using ui::Place;

// Shared by the settings and help cards; the 440-wide rows leave 60 on either side.
constexpr float kCardWidth = 560;
// Opaque: these cards stack over one another (a policy over the settings).
constexpr engine::Color kOpaqueCard = palette::Hex(0xFFFFFF);
// The size that fills the first publisher's policy box to its end, so scrolling to the end of
// the box shows its last lines.
constexpr int kPolicyFontSize = 28;
constexpr float kPolicyLineSpacing = 1.38f;
// The scoring figures are written into the text, not read from the game, so a change to the rules
// needs a change here too.
constexpr const char* kHelpText =
    "· 按 ← → 键、A/D 键或左右滑动，让小球绕着管道转动，穿过砖环的缺口。\n"
    "· 每穿过一块砖得 1 分，每得 50 分管道加速一次。\n"
    "· 收集管道里的钻石，在商店里抽取新的小球和背景。\n"
    "· 撞上砖块后，可以看一段视频复活，接着本局的得分继续。";

bool HasContactPages() {
    return Version::IsOppo() || Version::IsVivo();
}

// A hidden full-screen panel that dims the game and keeps presses from it.
template <typename PanelKind>
engine::SceneObject& PanelRoot(engine::Scene& scene, engine::SceneObject& canvas,
                               const std::string& name, engine::Color dim = colors::kDim) {
    engine::SceneObject& root = ui::Screen(scene, name, canvas, true);
    root.SetTag(screen_dump::kPanelTag);
    root.AddComponent<engine::CanvasGroup>();
    // Made before any card, so that the card is drawn over it and gets presses first; what misses
    // the card ends on the backdrop.
    ui::Picture(scene, "Dim", root, "white", dim, Place::Fill(), true);
    root.AddComponent<PanelKind>();
    return root;
}

// A panel read for a while over the game, a page of its own: its backdrop is opaque, so while it
// is open neither the screens under it nor the world are drawn.
template <typename PanelKind>
engine::SceneObject& PageRoot(engine::Scene& scene, engine::SceneObject& canvas,
                              const std::string& name) {
    engine::SceneObject& root = PanelRoot<PanelKind>(scene, canvas, name, colors::kPageBackdrop);
    // Dim is the backdrop PanelRoot has just made; the name must stay the same in both places.
    root.GetTransform().Find("Dim")->Object().AddComponent<engine::ScreenCover>();
    return root;
}

engine::SceneObject& Card(engine::Scene& scene, engine::SceneObject& parent, engine::Vec2 size,
                          const std::string& name = "Card") {
    return ui::Picture(scene, name, parent, "rounded", kOpaqueCard, Place::Centered({0, 0}, size),
                       true)
        .Object();
}

engine::SceneObject& Title(engine::Scene& scene, engine::SceneObject& card, const std::string& text,
                           float y) {
    return ui::Label(scene, "Title", card, text, {56, colors::kTextDark, true},
                     Place::Centered({0, y}, {480, 84}))
        .Object();
}

// A button whose action a component on it binds; it clicks with the game's click sound.
engine::Button& Clicking(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                         const std::string& caption, engine::Color color, const Place& place) {
    // The null action and empty name leave the press unbound; callers add a further component
    // where the button needs one.
    engine::Button& button = ui::Button(scene, name, parent, caption, color, place, nullptr, "");
    button.Object().AddComponent<MyButton>();
    return button;
}

template <typename Switch>
void SwitchRow(engine::Scene& scene, engine::SceneObject& card, const std::string& name,
               const std::string& caption, float y) {
    engine::SceneObject& row = ui::Node(scene, name, card, Place::Centered({0, y}, {440, 80}));
    // Label and switch hang from opposite edges of the 440-wide row: the label covers 0 to 240,
    // the switch 308 to 440.
    engine::Text& label = ui::Label(scene, "Label", row, caption, {40, colors::kTextDark, false},
                                    Place::Anchored({0, 0.5f}, {120, 0}, {240, 80}));
    label.alignment = engine::TextAnchor::MiddleLeft;
    engine::Image& face = ui::Picture(scene, "Toggle", row, "switch_on", engine::Color(1.0f),
                                      Place::Anchored({1, 0.5f}, {-66, 0}, {132, 72}), true);
    face.Object().AddComponent<engine::Button>();
    // Switch can be any component with on and off members that take a sprite name.
    auto& toggle = face.Object().AddComponent<Switch>();
    toggle.on = "switch_on";
    toggle.off = "switch_off";
}

// The help button in the settings card and the help page over the whole screen.
void BuildHelp(engine::Scene& scene, engine::SceneObject& settings, float y) {
    // This fills the panel, not the card, but both have the same middle, so a y worked out for the
    // card is right here as well. Built after the card, the help page lies over it.
    engine::SceneObject& helper = ui::Node(scene, "HelperPanel", settings, Place::Fill());
    ui::Button(scene, "BtnHelp", helper, "帮助", colors::kSecondary,
               Place::Centered({112, y}, {210, 88}), nullptr, "")
        .Object()
        .AddComponent<MyButton>();
    engine::SceneObject& page = ui::Node(scene, "Panel", helper, Place::Fill());
    ui::Picture(scene, "Dim", page, "white", colors::kDim, Place::Fill(), true);
    engine::SceneObject& card = Card(scene, page, {kCardWidth, 600}, "Image");
    Title(scene, card, "玩法说明", 230);
    engine::Text& text = ui::Label(scene, "Text", card, kHelpText, {28, colors::kTextDark, false},
                                   Place::Centered({0, 0}, {480, 340}));
    text.alignment = engine::TextAnchor::UpperLeft;
    text.lineSpacing = 1.4f;
    Clicking(scene, card, "BtnReturn", "返回", colors::kQuiet,
             Place::Centered({0, -230}, {320, 96}));
    helper.AddComponent<HelperPanel>();
}

void BuildSettings(engine::Scene& scene, engine::SceneObject& canvas, GameManager& controller) {
    engine::SceneObject& settings =
        PanelRoot<UiCanvas_SettingPanel>(scene, canvas, "SettingsPanel");
    controller.settingsPanel = settings;
    const bool contactPages = HasContactPages();
    const float height = contactPages ? 820 : 700;
    // Rows are measured down from the card's top edge, so the contact row fits in without moving
    // the others relative to it. Without that row the lower policy button is at -120 and the close
    // button at -270; with it they are at -60 and -330, and the row between them at -160.
    const float top = height / 2;
    engine::SceneObject& card = Card(scene, settings, {kCardWidth, height});
    Title(scene, card, "设置", top - 70);
    SwitchRow<ButtonSoundToggle>(scene, card, "SoundRow", "音效", top - 170);
    SwitchRow<ButtonMusicToggle>(scene, card, "MusicRow", "音乐", top - 260);
    Clicking(scene, card, "PrivacyPolicyButton", "隐私政策", colors::kSecondary,
             Place::Centered({0, top - 370}, {440, 88}))
        .Object()
        .AddComponent<PrivacyPolicyButton>();
    Clicking(scene, card, "UserAgreementButton", "用户协议", colors::kSecondary,
             Place::Centered({0, top - 470}, {440, 88}))
        .Object()
        .AddComponent<UserAgreementButton>();
    if (contactPages) {
        // The left half of a shared row: this button spans -217 to -7, and the help button 7 to
        // 217.
        Clicking(scene, card, "EmailButton", "联系我们", colors::kSecondary,
                 Place::Centered({-112, top - 570}, {210, 88}))
            .Object()
            .AddComponent<EmailButton>();
    }
    // A Ref is captured, not the controller itself, so a press after the controller is gone does
    // nothing.
    engine::Ref<GameManager> target(controller);
    ui::Button(
        scene, "CloseButton_SettingPanel", card, "关闭", colors::kQuiet,
        Place::Centered({0, 80 - top}, {320, 96}),
        [target] {
            if (GameManager* gm = target.Get()) gm->HideSettings();
        },
        "GameManager.HideSettings");
    if (contactPages) BuildHelp(scene, settings, top - 570);
}

void BuildEmail(engine::Scene& scene, engine::SceneObject& canvas) {
    engine::SceneObject& panel = PanelRoot<UiCanvas_EmailPanel>(scene, canvas, "EmailPanel");
    engine::SceneObject& card = Card(scene, panel, {600, 480});
    Title(scene, card, "联系我们", 160);
    ui::Label(scene, "Prompt", card, "如有问题或建议，请发邮件至：", {30, colors::kTextDark, false},
              Place::Centered({0, 70}, {540, 50}));
    // The address is read once, as the scene is built; a later change of configuration does not
    // reach this label.
    ui::Label(scene, "Address", card, GameConfig::Current().compliance.contactEmail,
              {30, colors::kSecondary, true}, Place::Centered({0, 0}, {560, 60}));
    Clicking(scene, card, "Btn_Close_UserPanel", "关闭", colors::kQuiet,
             Place::Centered({0, -160}, {320, 96}));
}

// A policy panel: a tall card whose scrolling box holds the text, laid out as lines that are only
// active near the viewport.
template <typename PanelKind>
void BuildPolicy(engine::Scene& scene, engine::SceneObject& canvas, const std::string& name,
                 const std::string& title, const std::string& contentName,
                 const std::string& closeName) {
    engine::SceneObject& panel = PageRoot<PanelKind>(scene, canvas, name);
    engine::SceneObject& card = Card(scene, panel, {640, 1160});
    // A wide screen is shorter: the card and its viewport lose the same height.
    const float wideLoss = 220;
    // The place an element has at this call becomes its tall one, so it must be final by then.
    // Card and viewport go from 1160 and 880 to 940 and 660, which leaves 140 above and below the
    // viewport either way.
    PlaceWhenWide(card, Place::Centered({0, 0}, {640, 1160 - wideLoss}));
    // Losing 220 around its middle brings the card's top edge from 580 to 470; the title goes from
    // 510 to 400 and stays 70 below the edge.
    ShiftWhenWide(Title(scene, card, title, 510), {0, -wideLoss / 2});
    engine::SceneObject& viewport =
        ui::Node(scene, "ScrollView", card, Place::Centered({0, 0}, {584, 880}));
    PlaceWhenWide(viewport, Place::Centered({0, 0}, {584, 880 - wideLoss}));
    auto& list = viewport.AddComponent<engine::ScrollList>();
    // Stretched across the viewport and hung from its top edge, so that added height goes
    // downwards; 880 is the height of the tall viewport.
    engine::SceneObject& box =
        ui::Node(scene, "Content", viewport, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 880}});
    list.content = box.GetComponent<engine::RectTransform>();
    // Starts empty; 524 in a box 584 wide leaves 30 on either side.
    engine::Text& text =
        ui::Label(scene, contentName, box, "", {kPolicyFontSize, colors::kTextDark, false},
                  {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {524, 880}});
    text.alignment = engine::TextAnchor::UpperLeft;
    text.lineSpacing = kPolicyLineSpacing;
    text.Object().AddComponent<engine::ParagraphText>();
    // The mirror image of the title: up by 110, from -510 to -400, still 70 above the card's
    // bottom edge.
    ShiftWhenWide(Clicking(scene, card, closeName, "关闭", colors::kQuiet,
                           Place::Centered({0, -510}, {320, 96}))
                      .Object(),
                  {0, wideLoss / 2});
}

}  // namespace

void BuildSettingsPanels(engine::Scene& scene, engine::SceneObject& canvas,
                         GameManager& controller) {
    // Needs the home screen to be there already. If the button is missing, the error is logged and
    // the panels are still built, only without this way in.
    if (engine::Transform* home = canvas.GetTransform().Find("HomePanel/SettingButton")) {
        home->Object().AddComponent<BtnSetting>();
    } else {
        engine::Log::Error("the home screen has no SettingButton for the settings panel");
    }
    // The policies open over the settings, so they are built after them.
    BuildSettings(scene, canvas, controller);
    BuildEmail(scene, canvas);
    BuildPolicy<UiCanvas_PrivacyPolicy>(scene, canvas, "PrivacyPolicyPanel", "隐私政策",
                                        "UserContent_PrivacyPolicy", "CloseButton_PrivacyPolicy");
    BuildPolicy<UiCanvas_UserAgreement>(scene, canvas, "UserAgreementPanel", "用户协议",
                                        "UserContent_UserAgreement", "CloseButton_UserAgreement");
}

}  // namespace scenes
