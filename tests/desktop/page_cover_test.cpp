// The game's policy pages over the settings: while one is open only the page is drawn, neither the
// screens under it nor the world; once it closes everything is drawn again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/desktop/ui_draw_list.h"
#include "platform/engine.h"
#include "platform/headless/runner.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/ui/button.h"
#include "progress/player_prefs_config.h"
#include "scenes/scenes.h"

namespace {

using engine::desktop::BuildUiList;
using engine::desktop::UiHidesWorld;

// Runs the game's scenes headless, with no window. Each check rebuilds the UI list at 720 x 1280,
// the size SetUp gives the screen, so both must change together.
class PageCoverTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetQuiet(true);
        engine::Settings::OpenInMemory();
        // The in-memory settings are opened and the prefs configured before the scene loads; the 2
        // frames after it let the first screen appear before a test looks at it.
        ConfigurePlayerPrefs(GameConfig::LoadShipped().playerPrefs);
        engine::Screen::SetSize(720, 1280);
        RegisterGameScenes();
        engine::SceneManager::LoadNow(1);
        runner.Frames(2);
    }
    void TearDown() override { engine::Engine::Reset(); }

    void Click(const std::string& path) {
        engine::SceneObject* control = engine::SceneObject::Find(path);
        // A path that finds nothing fails the test but returns from this helper only, so the
        // caller goes on. The object found must carry a Button, since the result is used
        // unchecked.
        ASSERT_TRUE(control) << path;
        control->GetComponent<engine::Button>()->Click();
        runner.Frames(2);
    }
    // The panels (children of the canvas) that have something drawn, in drawing order.
    static std::vector<std::string> DrawnPanels() {
        std::vector<std::string> panels;
        for (const auto& item : BuildUiList(720, 1280)) {
            const engine::Component* graphic =
                item.image ? static_cast<const engine::Component*>(item.image) : item.text;
            // Climbs from the graphic to the ancestor directly under Canvas; a graphic with no
            // Canvas above it ends at its root object.
            const engine::SceneObject* panel = &graphic->Object();
            while (panel->Parent() && panel->Parent()->Name() != "Canvas") panel = panel->Parent();
            // Only neighbouring repeats are merged: items of HomePanel, HomePanel, SettingsPanel
            // give two names, while a panel drawn again after another one is listed twice.
            if (panels.empty() || panels.back() != panel->Name()) panels.push_back(panel->Name());
        }
        return panels;
    }

    engine::headless::Runner runner;
};

TEST_F(PageCoverTest, AnOpenPolicyHidesTheScreensAndTheWorldUnderItUntilItCloses) {
    auto drawn = [](const std::vector<std::string>& panels, const std::string& panel) {
        return std::find(panels.begin(), panels.end(), panel) != panels.end();
    };
    EXPECT_TRUE(drawn(DrawnPanels(), "HomePanel"));
    EXPECT_FALSE(UiHidesWorld(720, 1280));
    Click("Canvas/HomePanel/SettingButton");
    // Kept as the baseline: closing a page must bring back exactly this list, in this order.
    const std::vector<std::string> settings = DrawnPanels();
    EXPECT_TRUE(drawn(settings, "HomePanel")) << "the settings card is seen over the home screen";
    EXPECT_TRUE(drawn(settings, "SettingsPanel"));
    EXPECT_FALSE(UiHidesWorld(720, 1280));

    struct Page {
        const char* button;
        const char* panel;
        const char* close;
    };
    // Both buttons sit on the settings card, so the first page has to be closed before the second
    // can be opened.
    for (const Page& page :
         {Page{"PrivacyPolicyButton", "PrivacyPolicyPanel", "CloseButton_PrivacyPolicy"},
          Page{"UserAgreementButton", "UserAgreementPanel", "CloseButton_UserAgreement"}}) {
        SCOPED_TRACE(page.panel);
        Click(std::string("Canvas/SettingsPanel/Card/") + page.button);
        // The whole list is compared, so one item left over from any other panel fails here.
        EXPECT_EQ(DrawnPanels(), std::vector<std::string>{page.panel});
        EXPECT_TRUE(UiHidesWorld(720, 1280));
        Click(std::string("Canvas/") + page.panel + "/Card/" + page.close);
        EXPECT_EQ(DrawnPanels(), settings) << "everything is drawn again";
        EXPECT_FALSE(UiHidesWorld(720, 1280));
    }
}

}  // namespace
