#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "app/script.h"
#include "app/script_player.h"
#include "platform/engine.h"
#include "platform/headless/runner.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"

namespace {

// A script's click reaches a handler that fails: the failure goes to the error log under the
// control's name, as a player's click would, and the script goes on to its next line.
TEST(ScriptClick, AFailingHandlerIsLoggedAndTheScriptGoesOn) {
    engine::Engine::Reset();
    std::vector<std::string> errors;
    engine::Log::SetQuiet(true);
    int sink = engine::Log::AddSink([&](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Error) errors.emplace_back(text);
    });
    engine::headless::Runner run;
    int clicks = 0;
    engine::SceneManager::Register(0, "Test", [&](engine::Scene& scene) {
        auto& button = scene.CreateObject("Broken").AddComponent<engine::Button>();
        button.onClick.Add([&] {
            ++clicks;
            throw std::runtime_error("the handler failed");
        });
    });
    engine::SceneManager::LoadNow(0);
    std::ostringstream out;
    ScriptPlayer script(ParseScript("at 0 click Broken\nat 0 click Broken\nat 0 dump\n", false),
                        out);

    EXPECT_TRUE(script.RunDue(0.0));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(errors, (std::vector<std::string>(2, "engine::Button.Click: the handler failed")));
    EXPECT_NE(out.str().find("\"frame\""), std::string::npos) << "the dump after them ran";

    engine::Log::RemoveSink(sink);
    engine::Engine::Reset();
}

}  // namespace
