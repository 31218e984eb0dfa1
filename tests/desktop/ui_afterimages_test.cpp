/*
 * Drives the afterimages of closed panels frame by frame without a window and checks which
 * graphics are drawn, in what order and how they move. The fixture turns the live UI into quads,
 * advances the clock, composes live quads with afterimages and then stores the live frame for the
 * next comparison. A panel that was in the stored frame and is missing from the new one becomes an
 * afterimage, so a test draws a frame with the panel open before closing it. Reopening a panel,
 * changing the screen size or loading a scene ends afterimages early.
 */
#include "platform/desktop/ui_afterimages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_tag.h"
#include "platform/ui/ui.h"
#include "platform/world.h"

#include "tests/desktop/canvas_fixture.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::desktop::UiAfterimages;
using engine::desktop::UiFrame;
using engine::desktop::UiQuad;

constexpr double kFrame = 1.0 / 60.0;
// Frames an afterimage is drawn for at 60 frames a second.
const int kExitFrames = static_cast<int>(UiAfterimages::kSeconds / kFrame);

// What one frame draws: each graphic's name with the quad it was drawn as.
struct Drawn {
    std::vector<std::string> names;
    std::vector<UiQuad> quads;

    // Returns the first quad of that name, or null if it was not drawn. The pointer leads into
    // quads, so it holds only as long as this Drawn does.
    const UiQuad* Find(const std::string& name) const {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) return &quads[i];
        }
        return nullptr;
    }
};

// The renderer's bookkeeping without a window: one quad per graphic, its "texture" the graphic's
// place in the fixture's list of names, so what is drawn can be told apart.
class UiAfterimagesTest : public CanvasFixture {
  protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        // The backdrop has no panel tag and stays active, so it shows that live graphics go on
        // being drawn around the afterimages.
        backdrop = &Image("backdrop", *canvas, {0, 0}, {720, 1280});
    }
    SceneObject& Image(const std::string& name, SceneObject& parent, Vec2 at, Vec2 size) {
        auto& object = SceneObject::Create(name, &parent);
        object.AddComponent<engine::RectTransform>().At(at).Size(size);
        object.AddComponent<engine::Image>();
        return object;
    }
    // The tag marks the whole subtree as one panel, and the label is a child, so it has to leave
    // together with the card.
    SceneObject& Panel(const std::string& name, SceneObject& parent) {
        SceneObject& panel = Image(name, parent, {0, 0}, {600, 400});
        panel.SetTag(engine::kPanelTag);
        Image(name + " label", panel, {0, 100}, {300, 60});
        return panel;
    }

    // The order matters: Advance comes before Compose so that a closed panel already moves in its
    // first frame, and Remember comes last so that Compose still sees the previous frame.
    Drawn Frame() {
        now += kFrame;
        frame.Clear();
        std::vector<std::string> itemNames;
        for (const auto& item : BuildUiList(width, height, &frame.spans)) {
            UiQuad quad;
            quad.rect = item.rect;
            quad.color = item.color;
            quad.clip = item.clip;
            // The index points into names, which grows from frame to frame and is not cleared.
            // Afterimage quads carry indices from earlier frames, so clearing it would give them
            // the wrong names.
            quad.texture = static_cast<unsigned>(names.size());
            // The name is copied, so it can still be looked up after the object is destroyed.
            names.push_back(item.image->Object().Name());
            frame.quads.push_back(quad);
        }
        afterimages.Advance(now, width, height, engine::SceneManager::LoadCount());
        Drawn drawn;
        afterimages.Compose(frame, [&](const UiQuad& quad) {
            drawn.names.push_back(names[quad.texture]);
            drawn.quads.push_back(quad);
        });
        afterimages.Remember(frame);
        return drawn;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    SceneObject* backdrop = nullptr;
    UiAfterimages afterimages;
    UiFrame frame;
    std::vector<std::string> names;
    double now = 0;
    int width = 720;
    int height = 1280;
};

using Names = std::vector<std::string>;

TEST_F(UiAfterimagesTest, AClosedPanelSinksAndFadesForTheExitTimeThenIsGone) {
    SceneObject& settings = Panel("settings", *canvas);
    const Drawn open = Frame();
    settings.SetActive(false);
    Drawn previous = open;
    for (int i = 0; i < kExitFrames; ++i) {
        Drawn closing = Frame();
        ASSERT_EQ(closing.names, (Names{"backdrop", "settings", "settings label"})) << i;
        const UiQuad& card = *closing.Find("settings");
        const UiQuad& before = *previous.Find("settings");
        // y points up here, so sinking means a smaller y. At i = 0 the comparison is with the open
        // panel, so movement and fading must start in the first closing frame.
        EXPECT_LT(card.rect.y, before.rect.y) << "it sinks, frame " << i;
        EXPECT_LT(card.color.a, before.color.a) << "it fades, frame " << i;
        EXPECT_FLOAT_EQ(card.rect.width, open.Find("settings")->rect.width);
        // The distance between card and label must stay what it was while open.
        EXPECT_FLOAT_EQ(card.rect.y - closing.Find("settings label")->rect.y,
                        open.Find("settings")->rect.y - open.Find("settings label")->rect.y)
            << "the picture moves as one";
        previous = closing;
    }
    EXPECT_LT(previous.Find("settings")->color.a, 0.1f);
    // The loop drew kExitFrames closing frames, and the very next one must be clear of the panel.
    EXPECT_EQ(Frame().names, Names{"backdrop"});
    EXPECT_EQ(afterimages.Count(), 0u);
}

TEST_F(UiAfterimagesTest, TheClosedPanelIsGoneForTheGameWhileItsPictureMovesOut) {
    SceneObject& dialog = Panel("dialog", *canvas);
    bool clicked = false;
    dialog.AddComponent<engine::Button>().onClick.Add([&] { clicked = true; });
    Frame();
    const Vec2 centre{360, 640};
    // The control is found while the dialog is open, which gives the null result after closing its
    // meaning.
    ASSERT_NE(engine::Ui::ControlAt(centre), nullptr);
    dialog.SetActive(false);
    // The picture is still being drawn at the moment the lookup below finds no control.
    ASSERT_NE(Frame().Find("dialog"), nullptr);
    EXPECT_EQ(engine::Ui::ControlAt(centre), nullptr);
    EXPECT_FALSE(clicked);
}

TEST_F(UiAfterimagesTest, AReopenedPanelLosesItsAfterimageAtOnce) {
    SceneObject& settings = Panel("settings", *canvas);
    Frame();
    settings.SetActive(false);
    // This stops partway through the exit, so an afterimage still exists when the panel returns.
    Frames(3);
    settings.SetActive(true);
    // The names are compared as a full list, so a leftover afterimage beside the live panel would
    // show as a second "settings".
    EXPECT_EQ(Frame().names, (Names{"backdrop", "settings", "settings label"}));
    EXPECT_EQ(afterimages.Count(), 0u);
}

TEST_F(UiAfterimagesTest, ADestroyedPanelMovesOutLikeAHiddenOne) {
    SceneObject& dialog = Panel("dialog", *canvas);
    Frame();
    SceneObject::Destroy(&dialog);
    // The object is gone after this call, so what is drawn next can come only from the remembered
    // frame.
    engine::World::Get().ApplyDestroys();
    EXPECT_EQ(Frame().names, (Names{"backdrop", "dialog", "dialog label"}));
    // One closing frame was drawn above, so this goes one past the last frame of the exit.
    Frames(kExitFrames);
    EXPECT_EQ(Frame().names, Names{"backdrop"});
}

TEST_F(UiAfterimagesTest, ASceneLoadOrANewScreenSizeDropsEveryAfterimage) {
    SceneObject& first = Panel("first", *canvas);
    SceneObject& second = Panel("second", *canvas);
    Frame();
    first.SetActive(false);
    Frame();
    ASSERT_EQ(afterimages.Count(), 1u);
    // The window changes shape while one is on its way out and another closes.
    second.SetActive(false);
    // The fixture's size and the engine's Screen change together, since Frame passes its own copy
    // to the UI list and to Advance.
    width = 1280;
    height = 720;
    engine::Screen::SetSize(width, height);
    // Both the afterimage under way and the one that would start in this frame are dropped.
    EXPECT_EQ(Frame().names, Names{"backdrop"});
    EXPECT_EQ(afterimages.Count(), 0u);

    // A scene load on the frame a panel closes: none of the old scene's pictures is drawn.
    second.SetActive(true);
    // The panel has to be in a remembered frame again, or closing it would prove nothing.
    Frame();
    second.SetActive(false);
    engine::SceneManager::LoadNow(1);
    // Even the backdrop is gone, as it belonged to the old scene.
    EXPECT_TRUE(Frame().names.empty());
    EXPECT_EQ(afterimages.Count(), 0u);
}

TEST_F(UiAfterimagesTest, APanelInsideAClosedOneMovesOutAsPartOfItsPicture) {
    SceneObject& shop = Panel("shop", *canvas);
    SceneObject& result = Panel("result", shop);
    Frame();
    result.SetActive(false);
    // The outer panel is live here and only "result" is an afterimage.
    EXPECT_EQ(Frame().names, (Names{"backdrop", "shop", "shop label", "result", "result label"}))
        << "the inner panel moves out over the outer one";
    result.SetActive(true);
    Frame();
    shop.SetActive(false);
    EXPECT_EQ(Frame().names, (Names{"backdrop", "shop", "shop label", "result", "result label"}));
    // Both panels vanish from the live UI, but the inner one is part of the outer picture and must
    // not be counted, or drawn, a second time.
    EXPECT_EQ(afterimages.Count(), 1u);
}

TEST_F(UiAfterimagesTest, AnAfterimageKeepsItsPlaceAmongTheLayersAndUnderTheCanvasesAbove) {
    // This canvas is created before the panels yet drawn last, so its place comes from the 1000
    // and not from the order of creation.
    SceneObject& fader = MakeCanvas("Fader", 1000);
    Image("cover", fader, {0, 0}, {720, 1280});
    SceneObject& home = Panel("home", *canvas);
    SceneObject& hud = Panel("hud", *canvas);
    SceneObject& dialog = Panel("dialog", *canvas);
    // The play screen is hidden before the first frame, so it has not been drawn and leaves no
    // afterimage.
    hud.SetActive(false);
    Frame();
    // The run starts: the home screen sinks away under the play screen that replaces it.
    home.SetActive(false);
    hud.SetActive(true);
    // "home" is now an afterimage, yet stays between the backdrop and the live "hud" instead of
    // moving to the top.
    EXPECT_EQ(Frame().names, (Names{"backdrop", "home", "home label", "hud", "hud label", "dialog",
                                    "dialog label", "cover"}));
    // A dialog closes over the play screen while the home screen is still on its way out.
    dialog.SetActive(false);
    EXPECT_EQ(Frame().names, (Names{"backdrop", "home", "home label", "hud", "hud label", "dialog",
                                    "dialog label", "cover"}));
    // The two afterimages started a frame apart and keep separate places, one under the live play
    // screen and one over it.
    EXPECT_EQ(afterimages.Count(), 2u);
}

}  // namespace
