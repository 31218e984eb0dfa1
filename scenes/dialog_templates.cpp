/*
 * Builds the dialogs as inactive templates and registers them with a controller by dialog type.
 * BuildDialogs makes the controller's layer and dim, then one Builder whose Root, Texts, Answer
 * and Switch steps the template functions combine. Root comes first in each of them, since the
 * later steps work on the card it made. The templates share one set of animations, and buttons
 * reach their dialog or the run through references checked when they are used.
 */
#include "scenes/dialog_templates.h"

#include <memory>
#include <string>

#include "platform/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/toggle.h"
#include "scenes/palette.h"
#include "scenes/ui_kit.h"
#include "shell/buttons.h"
#include "shell/dialog_controller.h"
#include "shell/message_dialogs.h"
#include "shell/pause_dialog.h"

namespace scenes {
namespace {

namespace colors = palette::ui;
using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Ease;
using ui::Place;

// One name for three uses that must agree: the child Root creates, the one Card looks up and the
// path the clips animate.
const char* const kCard = "Card";
// Opaque, unlike the panels' cards: a dialog often opens over another screen.
constexpr engine::Color kCardFace = palette::Hex(0xF7F8FA);

// The card pops in slightly past its size while the whole dialog fades in, and shrinks away as
// it fades out.
std::shared_ptr<const AnimationClip> ShowClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "show";
    // An empty path is the animated root itself. The fade is over at 0.18 s, just before the card
    // peaks at 1.06 of its size at 0.2 s; the card settles by 0.3 s.
    clip->bindings = {
        {"", AnimatedProperty::Alpha, {{{0.0f, 0.0f}, {0.18f, 1.0f, Ease::OutQuad}}}},
        {kCard,
         AnimatedProperty::Scale,
         {{{0.0f, 0.6f}, {0.2f, 1.06f, Ease::OutQuad}, {0.3f, 1.0f, Ease::InOutSine}}}},
    };
    return clip;
}

std::shared_ptr<const AnimationClip> HideClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "hide";
    // Both tracks start from the pose Idle holds, so closing begins without a jump.
    clip->bindings = {
        {"", AnimatedProperty::Alpha, {{{0.0f, 1.0f}, {0.2f, 0.0f, Ease::OutQuad}}}},
        {kCard, AnimatedProperty::Scale, {{{0.0f, 1.0f}, {0.2f, 0.75f, Ease::OutQuad}}}},
    };
    return clip;
}

std::shared_ptr<const AnimationClip> IdleClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Idle";
    // Single keys hold the dialog opaque and at full size, which is where the show clip ends.
    clip->bindings = {
        {"", AnimatedProperty::Alpha, {{{0.0f, 1.0f}}}},
        {kCard, AnimatedProperty::Scale, {{{0.0f, 1.0f}}}},
    };
    return clip;
}

// "Idle" until "show" or "hide" fires; the show clip settles back into "Idle", the hide clip
// holds its last pose until the dialog is destroyed.
struct Animation {
    std::shared_ptr<const engine::AnimatorController> controller;
    // The same clip the controller's hide state plays, kept apart so that Root can hand it to the
    // dialog as well.
    std::shared_ptr<const AnimationClip> hide;
};

engine::AnimatorController::State Playing(std::shared_ptr<const AnimationClip> clip,
                                          std::string next = {}) {
    engine::AnimatorController::State state;
    // The name has to be read before the clip is moved from on the next line.
    state.name = clip->name;
    state.clip = std::move(clip);
    state.next = std::move(next);
    return state;
}

Animation DialogAnimation() {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto hide = HideClip();
    controller->states = {Playing(IdleClip()), Playing(ShowClip(), "Idle"), Playing(hide)};
    // Both triggers are wired from Idle alone: neither show nor hide has a transition straight to
    // the other.
    controller->transitions = {{"Idle", "show", "show"}, {"Idle", "hide", "hide"}};
    return {controller, hide};
}

struct Builder {
    engine::Scene& scene;
    // Made once with the Builder and shared by the dialogs it builds, which works because the
    // controller and clips are const.
    Animation animation = DialogAnimation();

    // The dialog's root: an inactive full-screen layer with the card in its middle.
    template <typename T>
    T& Root(const std::string& name, engine::Vec2 cardSize) const {
        engine::SceneObject& root = scene.CreateTemplate(name);
        root.SetTag("Panel");
        root.SetActive(false);
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.Stretch();
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<engine::Animator>().controller = animation.controller;
        // The card is a child of the root, so it fades with the root yet can be scaled without it.
        ui::Picture(scene, kCard, root, "rounded", kCardFace, Place::Centered({0, 0}, cardSize),
                    true);
        auto& dialog = root.AddComponent<T>();
        dialog.hidingAnimation = animation.hide;
        dialog.enableEscape = true;
        return dialog;
    }

    engine::SceneObject& Card(engine::Component& dialog) const {
        // Holds only for a dialog made by Root, which gives each one its card.
        return dialog.GetTransform().Find(kCard)->Object();
    }

    template <typename T>
    void Texts(T& dialog, const std::string& title, const std::string& message, float top) const {
        engine::SceneObject& card = Card(dialog);
        // `top` is the height of the title's centre above the card's middle, and the message sits
        // 100 below it: 150 puts them at 150 and 50.
        dialog.title = ui::Label(scene, "Title", card, title, {52, colors::kTextDark, true},
                                 Place::Centered({0, top}, {520, 84}))
                           .Object();
        dialog.message = ui::Label(scene, "Message", card, message, {36, colors::kTextDark, false},
                                   Place::Centered({0, top - 100}, {480, 110}))
                             .Object();
    }

    // A button of the card that calls an operation of the dialog copy it belongs to (the
    // captured reference follows the template into every copy).
    template <typename T>
    void Answer(T& dialog, const std::string& name, const std::string& caption, engine::Color color,
                const Place& place, void (T::*operation)(), const std::string& label) const {
        engine::Ref<T> target(dialog);
        ui::Button(
            scene, name, Card(dialog), caption, color, place,
            [target, operation] {
                // Nothing is called when the reference comes back empty.
                if (T* d = target.Get()) (d->*operation)();
            },
            label);
    }

    void YesNo(YesNoDialog& dialog, const std::string& yes, engine::Color yesColor,
               const std::string& no, engine::Color noColor, float y) const {
        // Centres 130 to either side and a width of 240 leave a gap of 20 between the buttons and
        // 30 to each edge of a card 560 wide.
        Answer<YesNoDialog>(dialog, "YesButton", yes, yesColor,
                            Place::Centered({-130, y}, {240, 110}), &YesNoDialog::OnYesClick,
                            "YesNoDialog.OnYesClick");
        Answer<YesNoDialog>(dialog, "NoButton", no, noColor, Place::Centered({130, y}, {240, 110}),
                            &YesNoDialog::OnNoClick, "YesNoDialog.OnNoClick");
    }

    // A row with a caption and an on/off switch in the settings panel's pictures; the check
    // mark is the switch's "on" face, laid over its "off" face.
    engine::Toggle& Switch(engine::SceneObject& card, const std::string& name,
                           const std::string& caption, float y) const {
        engine::SceneObject& row = ui::Node(scene, name, card, Place::Centered({0, y}, {420, 84}));
        auto& toggle = row.AddComponent<engine::Toggle>();
        engine::Text& text = ui::Label(scene, "Text", row, caption, {40, colors::kTextDark, false},
                                       Place::Anchored({0, 0.5f}, {110, 0}, {220, 84}));
        text.alignment = engine::TextAnchor::MiddleLeft;
        // Offsets of half a width put each part flush with its end of the row: 110 for the
        // caption's 220 on the left, 66 for the switch's 132 on the right.
        const Place face = Place::Anchored({1, 0.5f}, {-66, 0}, {132, 72});
        ui::Picture(scene, "Off", row, "switch_off", engine::Color(1.0f), face);
        toggle.checkmark =
            ui::Picture(scene, "Checkmark", row, "switch_on", engine::Color(1.0f), face).Object();
        return toggle;
    }
};

engine::Ref<Dialog> YesNoTemplate(const Builder& b) {
    auto& dialog = b.Root<YesNoDialog>("YesNoDialog", {560, 480});
    b.Texts(dialog, "提示", "", 150);
    b.YesNo(dialog, "确定", colors::kPrimary, "取消", colors::kQuiet, -150);
    return dialog;
}

engine::Ref<Dialog> OkTemplate(const Builder& b) {
    auto& dialog = b.Root<OkDialog>("OkDialog", {560, 480});
    b.Texts(dialog, "提示", "", 150);
    b.Answer<OkDialog>(dialog, "OkButton", "确定", colors::kPrimary,
                       Place::Centered({0, -150}, {320, 110}), &OkDialog::OnOkClick,
                       "OkDialog.OnOkClick");
    return dialog;
}

engine::Ref<Dialog> RateTemplate(const Builder& b) {
    // A short message: the card is only as tall as it needs.
    auto& dialog = b.Root<RateDialog>("RateDialog", {560, 420});
    b.Texts(dialog, "喜欢极速管道球吗？", "给我们打个分吧！", 130);
    // With the card 60 shorter than the 480 ones, the buttons sit 30 higher, which keeps the same
    // 35 units free under them.
    b.YesNo(dialog, "去评价", colors::kPrimary, "以后再说", colors::kQuiet, -120);
    return dialog;
}

engine::Ref<Dialog> QuitTemplate(const Builder& b) {
    auto& dialog = b.Root<QuitGameDialog>("QuitGameDialog", {560, 480});
    b.Texts(dialog, "退出游戏", "确定要退出游戏吗？", 150);
    // The colours are the reverse of YesNoTemplate's: cancelling is the prominent answer here and
    // leaving the quiet one.
    b.YesNo(dialog, "退出", colors::kQuiet, "取消", colors::kPrimary, -150);
    return dialog;
}

// Continue is the card's main action; going home sits under it.
engine::Ref<Dialog> PauseTemplate(const Builder& b, GameManager& run) {
    auto& dialog = b.Root<PauseDialog>("PauseDialog", {560, 700});
    engine::SceneObject& card = b.Card(dialog);
    dialog.title = ui::Label(b.scene, "Title", card, "暂停", {60, colors::kTextDark, true},
                             Place::Centered({0, 250}, {500, 90}))
                       .Object();
    // In the settings' order.
    dialog.sound = b.Switch(card, "SoundToggle", "音效", 120);
    dialog.music = b.Switch(card, "MusicToggle", "音乐", 20);
    // The dialog works as a yes/no question about going home, so continuing is the no and the way
    // home the yes. YesNoDialog is named outright because the dialog is a PauseDialog while the
    // operations are taken from its base.
    b.Answer<YesNoDialog>(dialog, "NoButton", "继续游戏", colors::kPrimary,
                          Place::Centered({0, -130}, {420, 120}), &YesNoDialog::OnNoClick,
                          "PauseDialog.ContinueClick");
    b.Answer<YesNoDialog>(dialog, "YesButton", "返回主页", colors::kQuiet,
                          Place::Centered({0, -270}, {420, 100}), &YesNoDialog::OnYesClick,
                          "PauseDialog.MenuClick");
    engine::Ref<GameManager> target(run);
    // Resuming is handed over as a callback that does nothing when the reference to the run is
    // empty.
    dialog.resumeRun = [target] {
        if (GameManager* gm = target.Get()) gm->ResumeGame();
    };
    return dialog;
}

// The home screen's corner offers the rate dialog (not the game-over screen, whose continue
// countdown would run out behind it).
void RateOffer(engine::Scene& scene, engine::SceneObject& home) {
    // The button has no click action of its own; the ButtonOpenDialog added to it below carries
    // the request.
    engine::Button& button =
        ui::Button(scene, "RateDialogButton", home, "star", "评价", colors::kSecondary,
                   Place::Anchored({0, 1}, {100, -64}, {170, 80}), nullptr, "");
    auto& opener = button.Object().AddComponent<ButtonOpenDialog>();
    opener.dialogType = DialogType::RateGame;
    opener.dialogShow = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;
}

void Overlay(engine::Scene& scene, engine::SceneObject& parent) {
    engine::Image& dim =
        ui::Picture(scene, "Overlay", parent, "white", colors::kDim, Place::Fill(), true);
    // Off from the start, so the dim does not darken the screen until something turns it on.
    dim.enabled = false;
    dim.Object().AddComponent<DialogOverlay>();
}

}  // namespace

void BuildDialogs(engine::Scene& scene, engine::SceneObject& canvas, GameManager& run) {
    engine::SceneObject& layer = ui::Node(scene, "Dialogs", canvas, Place::Fill());
    auto& controller = layer.AddComponent<DialogController>();
    Overlay(scene, layer);
    Builder b{scene};
    // Indexed by the type's number, so RateGame has to stay the highest value registered below:
    // `set` does not grow the list. A lower type that is not set keeps an empty reference.
    controller.baseDialogs.resize(static_cast<std::size_t>(DialogType::RateGame) + 1);
    auto set = [&](DialogType type, engine::Ref<Dialog> dialog) {
        controller.baseDialogs[static_cast<std::size_t>(type)] = std::move(dialog);
    };
    set(DialogType::QuitGame, QuitTemplate(b));
    set(DialogType::Pause, PauseTemplate(b, run));
    set(DialogType::YesNo, YesNoTemplate(b));
    set(DialogType::Ok, OkTemplate(b));
    set(DialogType::RateGame, RateTemplate(b));
    // The run's home panel has to be set before this call, as it is dereferenced here.
    RateOffer(scene, *run.homePanel);
}

}  // namespace scenes
