/*
 * Follows the floating message label through its life: parked out of sight, placed at a target,
 * rising and fading, then at rest in the canvas's centre. One label, reached through
 * TextPrompt::Instance, serves the whole scene, so a new message takes over from a running one.
 * The timing tests step the headless runner and compare position and alpha with the expected
 * course. The rest covers the conversion to canvas points and the manager that forwards tips to a
 * label.
 */
#include <gtest/gtest.h>

#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/rect_transform_tool.h"
#include "shell/screen_dump.h"
#include "shell/text_prompt.h"
#include "shell/tip_manager.h"
#include "tests/game_scene_fixture/game_scene_test.h"

namespace {

class TextPromptTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadMain();
    }
    // Valid only once the main scene is loaded, which SetUp sees to for every test here.
    TextPrompt& Prompt() const { return *TextPrompt::Instance; }
    engine::Vec2 At() const {
        return Prompt().GetComponent<engine::RectTransform>()->anchoredPosition;
    }
    float Alpha() const { return Prompt().GetComponent<engine::Text>()->color.a; }
    engine::SceneObject& Object(const std::string& path) const {
        return *engine::SceneObject::Find(path);
    }
};

}  // namespace

TEST_F(TextPromptTest, TheLabelWaitsOutOfSightUntilTheFirstMessage) {
    ASSERT_NE(TextPrompt::Instance, nullptr);
    EXPECT_EQ(At(), TextPrompt::kParked);
    EXPECT_EQ(screen_dump::VisiblePrompt(), "");
}

TEST_F(TextPromptTest, AMessageRisesFromItsTargetFadesInAndOutThenParksAtTheCentre) {
    engine::SceneObject& play = Object("Canvas/HomePanel/PlayButton");
    engine::Vec2 from = RectTransformTool::ChildToCanvasCoord(play);
    Prompt().ShowText(&play, "未解锁");
    EXPECT_TRUE(Logged("点击的位置：" + PointText(from)));
    EXPECT_EQ(At(), from);
    EXPECT_EQ(screen_dump::VisiblePrompt(), "未解锁");
    run.RunFor(0.5);
    EXPECT_NEAR(Alpha(), 1.0f, 0.05f);
    // The label climbs 100 units a second, so half a second gives 50. The fade in ends at the same
    // moment.
    EXPECT_NEAR(At().y, from.y + 50, 5);
    run.RunFor(1.0);
    // The fade out runs from 0.5 to 2 seconds. At 1.5 seconds, 1 of its 1.5 seconds is over and a
    // third of the alpha is left.
    EXPECT_NEAR(Alpha(), 1.0f / 3, 0.05f) << "two thirds down the fade out";
    EXPECT_NEAR(At().y, from.y + 150, 5);
    run.RunFor(0.55);
    EXPECT_LT(Alpha(), 0.02f);
    // At 2.05 seconds the message has just ended, and the label rests at the centre instead of
    // going back to kParked.
    EXPECT_EQ(At(), engine::Vec2(0, 0));
    EXPECT_EQ(screen_dump::VisiblePrompt(), "");
}

TEST_F(TextPromptTest, ASecondMessageStopsTheFirstAndRisesAfreshFromItsOwnTarget) {
    engine::SceneObject& play = Object("Canvas/HomePanel/PlayButton");
    engine::SceneObject& shop = Object("Canvas/HomePanel/ShopButton");
    Prompt().ShowText(&play, "未解锁");
    run.RunFor(0.3);
    // Kept for the comparison below. At 0.3 seconds the first message is still fading in, so its
    // alpha lies clearly between the two ends.
    float reached = Alpha();
    EXPECT_GT(reached, 0.3f);
    EXPECT_LT(reached, 0.9f);
    engine::Vec2 second = RectTransformTool::ChildToCanvasCoord(shop);
    Prompt().ShowText(&shop, "钻石不足");
    EXPECT_EQ(At(), second);
    EXPECT_EQ(Alpha(), reached) << "the fade in goes on from where the first had got to";
    // Past the moment the first message would have ended.
    run.RunFor(1.8);
    // 2.1 seconds have passed since the first message began. Had its animation not been stopped,
    // its end would by now have hidden the second text.
    EXPECT_EQ(screen_dump::VisiblePrompt(), "钻石不足");
    EXPECT_NEAR(At().y, second.y + 180, 5);
    run.RunFor(0.25);
    // The second message has its own full course: 1.8 + 0.25 = 2.05 seconds after its start it is
    // at the centre.
    EXPECT_EQ(At(), engine::Vec2(0, 0));
}

TEST_F(TextPromptTest, ANullTargetRisesFromThePromptsOwnPlace) {
    Prompt().ShowText(&Object("Canvas/HomePanel/PlayButton"), "一");
    // The first message runs to its end and leaves the label at the centre, which gives the
    // message without a target a known starting place.
    run.RunFor(2.1);
    ASSERT_EQ(At(), engine::Vec2(0, 0));
    Prompt().ShowText(nullptr, "二");
    EXPECT_NEAR(At().x, 0, 0.01f);
    EXPECT_NEAR(At().y, 0, 0.01f);
    run.RunFor(1.0);
    EXPECT_NEAR(At().y, 100, 5);
}

TEST_F(TextPromptTest, CanvasPointsComeThroughTheMainCamera) {
    // A UI element: the centre of its rectangle, from the canvas's centre.
    engine::SceneObject& play = Object("Canvas/HomePanel/PlayButton");
    auto* rect = play.GetComponent<engine::RectTransform>();
    auto* canvas = Object("Canvas").GetComponent<engine::RectTransform>();
    engine::Vec2 expected = rect->CanvasRect().Center() - canvas->CanvasRect().Center();
    engine::Vec2 point = RectTransformTool::ChildToCanvasCoord(play);
    EXPECT_NEAR(point.x, expected.x, 0.5f);
    EXPECT_NEAR(point.y, expected.y, 0.5f);
    // The ball sits below the middle of the view; something behind the camera has no point.
    EXPECT_LT(RectTransformTool::ChildToCanvasCoord(Game().player->Object()).y, 0);
    engine::SceneObject& behind = engine::SceneObject::Create("Behind");
    behind.GetTransform().SetPosition({0, 0, -50});
    // A point behind the camera could be projected to a mirrored place in view; the conversion
    // answers with the centre instead.
    EXPECT_EQ(RectTransformTool::ChildToCanvasCoord(behind), engine::Vec2(0, 0));
}

TEST_F(TextPromptTest, TipManagerFindsItsObjectsByNameAndForwards) {
    EXPECT_EQ(TipManager::Instance(), nullptr);
    engine::SceneObject& managerObject = engine::SceneObject::Create("TipManager");
    auto& manager = managerObject.AddComponent<TipManager>();
    // This is a second label beside the scene's own, so the text checked at the end shows which of
    // the two the manager found.
    engine::Transform& label = TextPrompt::CreateText();
    EXPECT_EQ(label.Object().Name(), "TextPrompt");
    EXPECT_EQ(label.Object().Parent(), &Object("Canvas"));
    EXPECT_EQ(label.Object().GetComponent<engine::Text>()->fontSize, 30);
    // The label gets its name before the frame runs, because the manager looks for it by that
    // name.
    label.Object().SetName("Text_tip");
    label.Object().AddComponent<TextPrompt>();
    run.Frame();
    // The manager was null at the start and is available now that a frame has passed since it was
    // added.
    ASSERT_EQ(TipManager::Instance(), &manager);
    TipManager::Instance()->ShowTip(nullptr, "提示");
    EXPECT_EQ(label.Object().GetComponent<engine::Text>()->GetText(), "提示");
}
