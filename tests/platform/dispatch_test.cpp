/*
 * Checks that game code called by the engine may change the world under the engine's feet. Each
 * round builds a stage whose Actor runs one action from one call site: a posted message, a frame
 * hook, a trigger contact or a button click. A Bystander placed after the Actor counts whether the
 * same call still reaches it. Build must come before Reach, because it sets the site to listen for
 * and clears the count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/messages.h"
#include "platform/physics.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::SceneObject;

// Runs the test's action once, from whichever way the engine reaches it.
class Actor : public engine::ComponentOf<Actor> {
  public:
    // Empty once it has run. Later calls of the same site then find nothing to do, so the world
    // changes once a round even though several frames run.
    std::function<void()> action;
    bool fromFrame = false;

    void OnCreate() override {
        ExposeMethod("Act", [this](const std::string&) { Act(); });
    }
    void OnFrame() override {
        if (fromFrame) Act();
    }
    void OnTriggerEnter(engine::Collider&) override { Act(); }
    void Act() {
        if (!action) return;
        // Moved to a local first, because the action may destroy this component, and the member
        // with it, while it is still running. Clearing the member before the call also keeps a
        // nested Act from running it again.
        auto once = std::move(action);
        action = nullptr;
        once();
    }
};

enum class Site { Message, FrameHook, Trigger, Click };

// Sits after the actor on the same object and counts the calls of the site under test.
class Bystander : public engine::ComponentOf<Bystander> {
  public:
    // Static, so the count can still be read after the bystander's object is gone, and so that
    // bystanders added or spawned during the round share it.
    static inline Site listening = Site::Message;
    static inline int heard = 0;
    void OnCreate() override {
        ExposeMethod("Act", [](const std::string&) { Hear(Site::Message); });
    }
    void OnFrame() override { Hear(Site::FrameHook); }
    void OnTriggerEnter(engine::Collider&) override { Hear(Site::Trigger); }
    static void Hear(Site site) {
        // Calls from other sites are ignored. Frame hooks, for one, run in every round and would
        // otherwise hide a lost message or click.
        if (site == listening) ++heard;
    }
};

std::string Name(Site site) {
    switch (site) {
        case Site::Message:
            return "message";
        case Site::FrameHook:
            return "frame hook";
        case Site::Trigger:
            return "trigger contact";
        case Site::Click:
            return "click";
    }
    return "";
}

class DispatchTest : public EngineTest {
  protected:
    // The stage: "Stage" with the actor and a bystander (and a trigger and a button), a template
    // to spawn, and a second scene to load.
    void Build(Site site, std::function<void()> action) {
        Bystander::listening = site;
        engine::Screen::SetSize(720, 1280);
        engine::SceneManager::Register(1, "Other",
                                       [](engine::Scene& scene) { scene.CreateObject("Other"); });
        Load(0, [&](engine::Scene& scene) {
            scene.CreateTemplate("Crate").AddComponent<Bystander>();
            SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<engine::RectTransform>().Stretch();
            SceneObject& stage = scene.CreateObject("Stage", &canvas);
            stage.AddComponent<engine::RectTransform>().Stretch();
            Actor& actor = stage.AddComponent<Actor>();
            actor.action = action;
            // Added after the actor, so that in a walk in order of adding the world has already
            // changed by the time its turn comes.
            Bystander& bystander = stage.AddComponent<Bystander>();
            if (site == Site::Trigger)
                stage.AddComponent<engine::SphereCollider>().isTrigger = true;
            if (site == Site::Click) {
                auto& button = stage.AddComponent<engine::Button>();
                // Each handler is tied to its component as owner, so destroying the stage drops
                // both. That is why the bystander is expected to miss the click in that case.
                button.onClick.Add(actor, [&actor] { actor.Act(); });
                button.onClick.Add(bystander, [] { Bystander::Hear(Site::Click); });
            }
        });
        // The first frame gets the scene going before anything is measured. The count is cleared
        // only afterwards, since this frame already calls the bystander's frame hook.
        run.Frame();
        Bystander::heard = 0;
    }

    void Reach(Site site) {
        switch (site) {
            case Site::Message:
                engine::Messages::Post("Stage", "Act", "");
                run.Frame();
                break;
            case Site::FrameHook:
                SceneObject::Find("Stage")->GetComponent<Actor>()->fromFrame = true;
                run.Frame();
                break;
            case Site::Trigger:
                // The stage's collider is the trigger, and this plain one gives it something to
                // touch.
                SceneObject::Create("Rock").AddComponent<engine::SphereCollider>();
                run.Frame();
                break;
            case Site::Click:
                // The middle of the 720 by 1280 screen, which the stretched button covers. Press
                // and release each get a frame of their own, so the engine sees both edges.
                engine::Input::SetPointer(true, {360, 640});
                run.Frame();
                engine::Input::SetPointer(false, {360, 640});
                run.Frame();
                break;
        }
        // One more frame, so that work put off to the end of a frame is done and the engine has
        // walked the changed world once.
        run.Frame();
    }
};

// Whatever a handler does to the world it was called from, the engine's walk goes on over what
// is still there, and the frame completes (the sanitizer build would report any use after free).
TEST_F(DispatchTest, AHandlerMayChangeTheWorldItWasCalledFrom) {
    struct Action {
        std::string name;
        std::function<void()> run;
        // Whether the bystander after the actor still hears the same call.
        bool bystanderHears;
        std::string afterwards;  // an object that must then exist
    };
    const std::vector<Action> actions = {
        {"adds components to its object",
         [] {
             SceneObject* stage = SceneObject::Find("Stage");
             // Twenty, so that a list growing during the walk would have to move its storage, and
             // a pointer or iterator kept into it would go stale.
             for (int i = 0; i < 20; ++i) stage->AddComponent<Bystander>();
         },
         true, "Stage"},
        {"destroys its own object", [] { SceneObject::Destroy(SceneObject::Find("Stage")); }, false,
         "Canvas"},
        {"spawns a template many times",
         [] {
             // Crate is the only template Build makes, so the front one is the right one.
             const SceneObject& crate = *engine::SceneManager::Active()->Templates().front();
             for (int i = 0; i < 20; ++i) SceneObject::Instantiate(crate);
         },
         true, "Crate"},
        {"creates objects under its own",
         [] {
             for (int i = 0; i < 20; ++i) SceneObject::Create("Child", SceneObject::Find("Stage"));
         },
         true, "Canvas/Stage/Child"},
        {"loads a scene at the end of the frame", [] { engine::SceneManager::Load(1); }, true,
         "Other"},
        {"loads a scene at once", [] { engine::SceneManager::LoadNow(1); }, true, "Other"},
    };
    for (Site site : {Site::Message, Site::FrameHook, Site::Trigger, Site::Click}) {
        for (const Action& action : actions) {
            SCOPED_TRACE(Name(site) + " that " + action.name);
            // All 4 * 6 = 24 rounds share one fixture object, so the world and the captured errors
            // are cleared by hand. Otherwise one failing round would fail those after it.
            engine::Engine::Reset();
            errors.clear();
            Build(site, action.run);
            Reach(site);
            // The message is built only when the check fails, so front() is never called on an
            // empty list.
            EXPECT_TRUE(errors.empty()) << errors.front();
            // Only heard or not heard is compared, since the number of calls varies with the site,
            // the frames run and the bystanders added.
            EXPECT_EQ(Bystander::heard > 0, action.bystanderHears);
            EXPECT_NE(SceneObject::Find(action.afterwards), nullptr);
        }
    }
}

}  // namespace
