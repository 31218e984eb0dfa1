/*
 * Builds small canvases and checks the list BuildUiList makes of them: its order, scaling, tint,
 * clipping and what it leaves out. The cases hang objects under the fixture's `canvas`, mostly
 * through the Image helper, build the list, and compare the names of its items in list order,
 * which runs from back to front. ScreenCoverTest puts up one shared scene, and its cases change
 * that scene and build the list again. Results are read from the list's rectangles, colours and
 * clips, not from pixels.
 */
#include "platform/desktop/ui_draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/screen_cover.h"
#include "platform/ui/scroll_list.h"

#include "tests/desktop/canvas_fixture.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::desktop::BuildUiList;
using engine::desktop::UiItem;
using engine::desktop::UiShape;

class UiDrawListTest : public CanvasFixture {
  protected:
    // Returns the component by reference, so a case can change its colour or enabled flag in the
    // same statement, or hang children on its Object(). Inside the fixture the name Image means
    // this helper, which is why the component type is written engine::Image.
    engine::Image& Image(const std::string& name, SceneObject& parent, Vec2 at, Vec2 size,
                         const std::string& sprite = "white") {
        auto& object = SceneObject::Create(name, &parent);
        object.AddComponent<engine::RectTransform>().At(at).Size(size);
        auto& image = object.AddComponent<engine::Image>();
        image.sprite = sprite;
        return image;
    }
    std::vector<std::string> Names(const std::vector<UiItem>& items) const {
        std::vector<std::string> names;
        for (const auto& item : items) {
            // An item draws either a picture or a text. A null `image` means the text is taken, so
            // an item must have one of the two.
            const engine::Component* g =
                item.image ? static_cast<const engine::Component*>(item.image) : item.text;
            names.push_back(g->Object().Name());
        }
        return names;
    }
};

TEST_F(UiDrawListTest, CanvasesBackToFrontParentsBeforeChildren) {
    // Front is made before the panel yet comes last: its order of 5 decides, not the time it was
    // made. Within a canvas the walk goes down first, so "child" comes before "sibling".
    auto& front = MakeCanvas("Front", 5);
    Image("on front", front, {0, 0}, {10, 10});
    auto& panel = Image("panel", *canvas, {0, 0}, {300, 300});
    Image("child", panel.Object(), {0, 0}, {10, 10});
    Image("sibling", *canvas, {0, 0}, {10, 10});
    EXPECT_EQ(Names(BuildUiList(720, 1280)),
              (std::vector<std::string>{"panel", "child", "sibling", "on front"}));
}

TEST_F(UiDrawListTest, ScalesFromTheReferenceSize) {
    Image("box", *canvas, {0, 0}, {100, 50});
    // Half the reference size both ways: half the scale.
    auto items = BuildUiList(360, 640);
    // The screen takes the new size before the list that is checked gets built.
    engine::Screen::SetSize(360, 640);
    items = BuildUiList(360, 640);
    ASSERT_EQ(items.size(), 1u);
    // 360 / 720 and 640 / 1280 both give 0.5, so the box of 100 by 50 becomes 50 by 25.
    EXPECT_FLOAT_EQ(items[0].rect.width, 50);
    EXPECT_FLOAT_EQ(items[0].rect.height, 25);
    // Position (0, 0) puts the box's centre at the middle of the canvas, x = 180, and half its
    // width goes to the left: 155.
    EXPECT_FLOAT_EQ(items[0].rect.x, 180 - 25);
}

TEST_F(UiDrawListTest, LeavesOutHiddenDisabledAndTransparent) {
    auto& hidden = Image("hidden panel", *canvas, {0, 0}, {100, 100});
    // This object is active itself, and drops out only because its parent is switched off.
    Image("inside hidden", hidden.Object(), {0, 0}, {10, 10});
    hidden.Object().SetActive(false);
    Image("disabled", *canvas, {0, 0}, {10, 10}).enabled = false;
    Image("clear", *canvas, {0, 0}, {10, 10}).color = Color(1, 1, 1, 0);
    auto& group = Image("grouped", *canvas, {0, 0}, {10, 10});
    // Here the image's own colour stays opaque, and the group's alpha of 0 alone takes it out.
    group.Object().AddComponent<engine::CanvasGroup>().alpha = 0;
    Image("shown", *canvas, {0, 0}, {10, 10});
    EXPECT_EQ(Names(BuildUiList(720, 1280)), (std::vector<std::string>{"shown"}));
}

TEST_F(UiDrawListTest, GroupAlphaMultiplies) {
    auto& panel = Image("panel", *canvas, {0, 0}, {100, 100});
    panel.Object().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    Image("badge", panel.Object(), {0, 0}, {10, 10}).color = Color(1, 1, 1, 0.5f);
    auto items = BuildUiList(720, 1280);
    ASSERT_EQ(items.size(), 2u);
    // The badge is item 1, after its panel. It gets the parent's group alpha times its own: 0.5 *
    // 0.5 = 0.25.
    EXPECT_FLOAT_EQ(items[1].color.a, 0.25f);
}

TEST_F(UiDrawListTest, ScrollListCutsItsContentToItsViewport) {
    auto& viewport = Image("viewport", *canvas, {0, 0}, {100, 100});
    viewport.Object().AddComponent<engine::ScrollList>();
    Image("visible item", viewport.Object(), {0, 0}, {100, 40});
    // The viewport's centre is at y = 640, so it spans 590 to 690. This item is centred at 440 and
    // spans 420 to 460, wholly outside, so it is left out of the list and not just clipped.
    Image("item below", viewport.Object(), {0, -200}, {100, 40});
    auto items = BuildUiList(720, 1280);
    ASSERT_EQ(Names(items), (std::vector<std::string>{"viewport", "visible item"}));
    // The clip is the viewport's rectangle, 100 high from y = 590, and not the item's own height
    // of 40.
    EXPECT_FLOAT_EQ(items[1].clip.height, 100);
    EXPECT_FLOAT_EQ(items[1].clip.y, 640 - 50);
}

TEST_F(UiDrawListTest, AHeldButtonShrinksAndDarkensWithItsLabel) {
    auto& face = Image("face", *canvas, {0, 0}, {200, 100}, "rounded");
    auto& button = face.Object().AddComponent<engine::Button>();
    Image("label", face.Object(), {0, 0}, {100, 50});
    auto before = BuildUiList(720, 1280);
    // The point is the middle of the 720 by 1280 screen, where the face is centred. The press is
    // given to the button directly, with no input events.
    button.PointerDown({360, 640});
    auto held = BuildUiList(720, 1280);
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].shape, UiShape::Rounded);
    // The label has no button of its own, yet follows the face: widths go from 200 to 190 and from
    // 100 to 95, while the centres stay put. Both pictures keep their default colour, so the red
    // left is the tint's own.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(held[i].rect.width, before[i].rect.width * 0.95f);
        EXPECT_FLOAT_EQ(held[i].rect.Center().x, before[i].rect.Center().x);
        EXPECT_FLOAT_EQ(held[i].color.r, button.pressedTint.r);
    }
}

// A page with an opaque full-screen backdrop: what lies under it is not drawn, what it holds and
// whatever comes after it is.
class ScreenCoverTest : public UiDrawListTest {
  protected:
    // The order of creation matters: "home" lies before the page in the canvas and "toast" after
    // it, while Below and Top add a canvas on either side. The cover must therefore work across
    // canvases as well as within one. Calling this again after TearDown refills `page` and
    // `backdrop`.
    void SetUp() override {
        UiDrawListTest::SetUp();
        Image("home", *canvas, {0, 0}, {300, 300});
        auto& below = MakeCanvas("Below", -1);
        Image("under the game", below, {0, 0}, {10, 10});
        page = &SceneObject::Create("page", canvas);
        page->AddComponent<engine::RectTransform>().Stretch();
        backdrop = &Image("backdrop", *page, {0, 0}, {0, 0});
        // Once stretched, the size counts as an addition to the parent's, so the (0, 0) given
        // above makes the backdrop fill the page exactly.
        backdrop->GetComponent<engine::RectTransform>()->Stretch();
        backdrop->Object().AddComponent<engine::ScreenCover>();
        Image("card", *page, {0, 0}, {600, 1000}, "rounded");
        Image("toast", *canvas, {0, 0}, {10, 10});
        Image("fader", MakeCanvas("Top", 10), {0, 0}, {10, 10});
    }
    std::vector<std::string> Drawn() const { return Names(BuildUiList(720, 1280)); }

  public:  // for the cases' set-ups
    // The case functions reach these through a ScreenCoverTest reference, which C++ does not allow
    // for protected members from a derived test class.
    SceneObject* page = nullptr;
    engine::Image* backdrop = nullptr;
};

TEST_F(ScreenCoverTest, HidesWhatIsDrawnBeforeItAndTheWorld) {
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"backdrop", "card", "toast", "fader"}));
    EXPECT_TRUE(engine::desktop::UiHidesWorld(720, 1280));
    // Another shape of screen: the canvas grows along the longer side, the backdrop with it.
    engine::Screen::SetSize(1080, 1700);
    EXPECT_EQ(Names(BuildUiList(1080, 1700)),
              (std::vector<std::string>{"backdrop", "card", "toast", "fader"}));
}

TEST_F(ScreenCoverTest, HidesNothingOnceClosedAndAgainWhenReopened) {
    // The cover is worked out from the scene at each build, so switching the page off brings back
    // what lay beneath, and switching it on hides that again.
    page->SetActive(false);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"under the game", "home", "toast", "fader"}));
    EXPECT_FALSE(engine::desktop::UiHidesWorld(720, 1280));
    page->SetActive(true);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"backdrop", "card", "toast", "fader"}));
}

// Whatever lets the screen beneath show through, even a little, hides nothing.
TEST_F(ScreenCoverTest, ACoverThatShowsWhatIsBeneathHidesNothing) {
    struct Case {
        const char* what;
        std::function<void(ScreenCoverTest&)> make;
    };
    const Case cases[] = {
        {"see-through colour", [](ScreenCoverTest& t) { t.backdrop->color.a = 0.99f; }},
        {"fading in",
         [](ScreenCoverTest& t) { t.page->AddComponent<engine::CanvasGroup>().alpha = 0.5f; }},
        {"rounded corners", [](ScreenCoverTest& t) { t.backdrop->sprite = "rounded"; }},
        {"a picture", [](ScreenCoverTest& t) { t.backdrop->sprite = "ball_skin_3"; }},
        {"short of the edge",
         [](ScreenCoverTest& t) {
             // Two units narrower than the page is already enough to lose the cover.
             t.backdrop->GetComponent<engine::RectTransform>()->Size({-2, 0});
         }},
        {"moving in",
         [](ScreenCoverTest& t) {
             t.page->GetComponent<engine::RectTransform>()->At({0, -80});
         }},
        {"popping in",
         [](ScreenCoverTest& t) { t.page->GetTransform().SetLocalScale(engine::Vec3(0.9f)); }},
        {"graphic off", [](ScreenCoverTest& t) { t.backdrop->enabled = false; }},
        {"cut by a scroll list",
         [](ScreenCoverTest& t) {
             // The page becomes 1280 - 100 = 1180 high and the backdrop 1180 + 100 = 1280, so the
             // backdrop's own rectangle still fills the screen. Only the clip to the page leaves
             // an edge open.
             t.page->AddComponent<engine::ScrollList>();
             t.page->GetComponent<engine::RectTransform>()->Size({0, -100});
             t.backdrop->GetComponent<engine::RectTransform>()->Size({0, 100});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already run SetUp once, so each case takes the old scene down
        // first. The last scene is left for the framework's own TearDown.
        TearDown();
        SetUp();
        c.make(*this);
        const std::vector<std::string> drawn = Drawn();
        // The full list differs between cases, as a disabled backdrop is not drawn itself, so only
        // the items beneath the page are checked.
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "home"), 1);
        EXPECT_EQ(drawn.front(), "under the game");
        EXPECT_FALSE(engine::desktop::UiHidesWorld(720, 1280));
    }
}

TEST_F(ScreenCoverTest, TheTopmostOfTwoCoversHides) {
    // Made after "toast", so it covers the first page and the toast too. "fader" stays because its
    // canvas lies in front.
    auto& second = SceneObject::Create("second page", canvas);
    second.AddComponent<engine::RectTransform>().Stretch();
    Image("second backdrop", second, {0, 0}, {0, 0})
        .GetComponent<engine::RectTransform>()
        ->Stretch();
    second.GetTransform().Find("second backdrop")->Object().AddComponent<engine::ScreenCover>();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"second backdrop", "fader"}));
    // With the upper cover gone, the first page's cover takes over.
    second.SetActive(false);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"backdrop", "card", "toast", "fader"}));
}

TEST(SpriteShapes, NamesOfTheProceduralSprites) {
    using engine::desktop::ShapeOfSprite;
    EXPECT_EQ(ShapeOfSprite("white"), UiShape::Solid);
    EXPECT_EQ(ShapeOfSprite(""), UiShape::Solid);
    EXPECT_EQ(ShapeOfSprite("rounded"), UiShape::Rounded);
    EXPECT_EQ(ShapeOfSprite("circle"), UiShape::Circle);
    // A name outside the procedural ones counts as a picture, which is why a backdrop with this
    // sprite hides nothing in the cases above.
    EXPECT_EQ(ShapeOfSprite("ball_skin_3"), UiShape::Picture);
}

}  // namespace
