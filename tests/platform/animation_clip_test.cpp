/*
 * Checks keyframe curves on their own, then an animator that plays a clip made of them. The
 * fixture puts the clip in a two-state controller whose states and transitions refer to each other
 * by name. The tests fire the trigger, let time run or finish the state outright, and read the
 * pose back from the child's scale and the root's alpha.
 */
#include "platform/animation_clip.h"

#include <memory>

#include "platform/animator.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Ease;

// A clip that grows a child from half size to full over 0.5 s while its group fades in over
// 0.25 s.
std::shared_ptr<const AnimationClip> GrowClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "grow";
    // The empty path is the animator's own object. The fixture creates no object called Missing,
    // so playing this clip also shows that a binding without a target leaves the others working.
    clip->bindings = {
        {"Child", AnimatedProperty::Scale, {{{0.0f, 0.5f}, {0.5f, 1.0f}}}},
        {"", AnimatedProperty::Alpha, {{{0.0f, 0.0f}, {0.25f, 1.0f, Ease::OutQuad}}}},
        {"Missing", AnimatedProperty::Scale, {{{0.0f, 3.0f}}}},
    };
    return clip;
}

TEST(AnimationClipTest, CurvesHoldTheirEndsAndEaseBetweenKeys) {
    const engine::AnimationCurve curve{{{0.1f, 2.0f}, {0.3f, 4.0f}, {0.5f, 0.0f, Ease::OutQuad}}};
    EXPECT_EQ(curve.Evaluate(-1.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(0.2f), 3.0f);
    // A key's ease shapes the stretch that ends at it. At 0.4 the last stretch is half done,
    // OutQuad turns 0.5 into 1 - 0.5 * 0.5 = 0.75, and the value is 4 - 4 * 0.75 = 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 4.0f - 4.0f * 0.75f);
    EXPECT_EQ(curve.Evaluate(9.0f), 0.0f);
    EXPECT_EQ(curve.Length(), 0.5f);
    EXPECT_EQ(GrowClip()->Length(), 0.5f);
}

// A root with a child and an animator that grows the child on "go" and then idles.
class AnimatorClipTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Load(0, [&](engine::Scene& scene) {
            auto& root = scene.CreateObject("Root");
            root.AddComponent<engine::CanvasGroup>();
            child = &scene.CreateObject("Child", &root);
            auto states = std::make_shared<engine::AnimatorController>();
            engine::AnimatorController::State idle;
            idle.name = "Idle";
            engine::AnimatorController::State grow;
            grow.name = "grow";
            grow.clip = GrowClip();
            grow.next = "Idle";
            states->states = {idle, grow};
            states->transitions = {{"Idle", "go", "grow"}};
            animator = &root.AddComponent<engine::Animator>();
            animator->controller = states;
        });
        run.Frame();
    }

    engine::Animator* animator = nullptr;
    engine::SceneObject* child = nullptr;
};

TEST_F(AnimatorClipTest, AStatePlaysItsClipForTheClipsLengthThenMovesOn) {
    animator->SetTrigger("go");
    // No frame has run since the trigger, so SetTrigger itself must enter the state and pose it.
    EXPECT_EQ(child->GetTransform().LocalScale().x, 0.5f) << "posed at the clip's start";
    EXPECT_EQ(animator->CurrentLength(), 0.5f);
    run.RunFor(0.25);
    EXPECT_NEAR(child->GetTransform().LocalScale().x, 0.75f, 0.02f);
    EXPECT_NEAR(animator->Object().GetComponent<engine::CanvasGroup>()->alpha, 1.0f, 0.01f);
    // 0.25 + 0.3 = 0.55 s is past the clip's 0.5 s. Idle has no clip, so nothing writes the scale
    // again.
    run.RunFor(0.3);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(child->GetTransform().LocalScale().x, 1.0f) << "the clip's last pose stays";
}

// While game time stands still a state can still be played out, to its last pose.
TEST_F(AnimatorClipTest, FinishPosesTheStatesEndAndMovesOnWithoutGameTime) {
    animator->SetTrigger("go");
    animator->Finish();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(child->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(animator->Object().GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
}

}  // namespace
