// The e-mail button and the help page decide by the flavour whether they exist at all.
#include <gtest/gtest.h>

#include <string>

#include "flavour/game_config.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "shell/compliance_buttons.h"
#include "shell/helper_panel.h"
#include "tests/progress/headless_scene_test.h"

namespace {

class ContactPagesTest : public HeadlessSceneTest {
  protected:
    // Installs the shipped configuration with just the flavour swapped, and does so before the
    // scene is built, so the two components start up under the flavour the test names.
    void LoadAs(const std::string& flavour) {
        GameConfig config = GameConfig::LoadShipped();
        config.version.flavour = flavour;
        GameConfig::Use(std::move(config));
        Load([](engine::Scene& scene) {
            auto& email = scene.CreateObject("EmailButton");
            email.AddComponent<engine::Button>();
            email.AddComponent<EmailButton>();
            auto& helper = scene.CreateObject("HelperPanel");
            scene.CreateObject("BtnHelp", &helper).AddComponent<engine::Button>();
            auto& page = scene.CreateObject("Panel", &helper);
            auto& image = scene.CreateObject("Image", &page);
            scene.CreateObject("BtnReturn", &image).AddComponent<engine::Button>();
            // The panel component goes on last, when the help button, the page and its return
            // button already stand below it and can be looked up.
            helper.AddComponent<HelperPanel>();
        });
    }
    // Splits a path at its root: for "HelperPanel/Panel" the root HelperPanel matches with its
    // slash and "Panel" is then looked up from its transform. The slash keeps a root from matching
    // another whose name merely begins the same way. A path that fits no root throws, because the
    // returned reference cannot be null.
    static engine::SceneObject& At(const std::string& path) {
        for (engine::SceneObject* root : engine::SceneManager::Active()->Roots()) {
            if (path == root->Name()) return *root;
            if (path.starts_with(root->Name() + "/")) {
                return root->GetTransform().Find(path.substr(root->Name().size() + 1))->Object();
            }
        }
        throw std::logic_error("no " + path);
    }
    static void Click(const std::string& path) { At(path).GetComponent<engine::Button>()->Click(); }
};

TEST_F(ContactPagesTest, OnlyOppoAndVivoKeepTheEmailButtonAndTheHelpPage) {
    for (const char* flavour : {"xiaomi", "oppo", "vivo", "huawei"}) {
        SCOPED_TRACE(flavour);
        LoadAs(flavour);
        const bool kept = std::string(flavour) == "oppo" || std::string(flavour) == "vivo";
        EXPECT_EQ(At("EmailButton").ActiveSelf(), kept);
        EXPECT_EQ(At("HelperPanel").ActiveSelf(), kept);
    }
}

TEST_F(ContactPagesTest, HelpShowsThePageAndReturnHidesIt) {
    // The flavour has to be one that keeps the help panel, or there would be no page to open.
    LoadAs("oppo");
    EXPECT_FALSE(At("HelperPanel/Panel").ActiveSelf());
    Click("HelperPanel/BtnHelp");
    EXPECT_TRUE(At("HelperPanel/Panel").ActiveSelf());
    Click("HelperPanel/Panel/Image/BtnReturn");
    EXPECT_FALSE(At("HelperPanel/Panel").ActiveSelf());
    // Any other button means nothing to it.
    At("HelperPanel")
        .GetComponent<HelperPanel>()
        ->OnClickBtn(At("EmailButton").GetComponent<engine::Button>());
    // The page was already hidden before the call, so this catches a foreign button that opens it.
    EXPECT_FALSE(At("HelperPanel/Panel").ActiveSelf());
}

}  // namespace
