// The settings and compliance panels in the real game scene, per store flavour.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/config.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/paragraph_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "progress/c_player_prefs.h"
#include "shell/client_event_manager.h"
#include "shell/privacy_policy_tool.h"
#include "shell/screen_dump.h"
#include "shell/sound.h"
#include "tests/game_scene_fixture/game_scene_test.h"

namespace {

const std::string kSettingButton = "Canvas/HomePanel/SettingButton";
const std::string kSettings = "Canvas/SettingsPanel";
const std::string kSettingsCard = "Canvas/SettingsPanel/Card";
const std::string kPolicy = "Canvas/PrivacyPolicyPanel";
const std::string kAgreement = "Canvas/UserAgreementPanel";
const std::string kPolicyButton = kSettingsCard + "/PrivacyPolicyButton";
const std::string kAgreementButton = kSettingsCard + "/UserAgreementButton";
const std::string kEmailButton = kSettingsCard + "/EmailButton";
// These texts, like the close buttons further down, are looked up by bare object name and not by
// full path, so their names have to stay unique in the scene.
const std::string kPolicyText = "UserContent_PrivacyPolicy";
const std::string kAgreementText = "UserContent_UserAgreement";

// Runs the main scene under a chosen store flavour, which decides the policy texts and whether the
// contact pages appear. The helpers open panels as a player does and read sizes, texts and logged
// lines back.
class SettingsPanelsTest : public GameSceneTest {
  protected:
    void LoadMainAs(const std::string& flavour) {
        // The texts are process state: start from a fresh process's.
        PrivacyPolicyTool::PrivacyPolicyContent.clear();
        PrivacyPolicyTool::UserAgreementContent.clear();
        PrivacyPolicyTool::PrivacyPolicyHeight = 0;
        PrivacyPolicyTool::UserAgreementHeight = 0;
        // A copy is changed and set back, which keeps the other settings. It has to happen before
        // LoadMain so that the scene comes up with the flavour in place.
        nlohmann::json config = engine::Config::Get();
        config["version"]["flavour"] = flavour;
        engine::Config::Set(config);
        LoadMain();
    }
    void OpenSettings() {
        Click(kSettingButton);
        run.Frame();
    }
    // For buttons on the settings card, which can be seen only once the settings are open. The
    // frame after the click lets the opened panel lay itself out before it is measured.
    void Open(const std::string& button) {
        OpenSettings();
        Click(button);
        run.Frame();
    }

    // Meant for objects that must exist: a failed lookup is recorded with its name before the
    // reference is formed.
    static engine::SceneObject& Object(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    static engine::Vec2 Size(const std::string& name) {
        return Object(name).GetComponent<engine::RectTransform>()->sizeDelta;
    }
    static std::string TextOf(const std::string& name) {
        return Object(name).GetComponent<engine::Text>()->GetText();
    }
    // A missing resource turns into a text naming it, which no panel would show, so the comparison
    // fails instead of matching empty against empty.
    static std::string Resource(const char* name) {
        return engine::TextResources::Load(name).value_or("(missing " + std::string(name) + ")");
    }
    // Counts logged info lines equal to the whole given line; a line that merely contains it does
    // not count.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(infos.begin(), infos.end(), line));
    }
};

TEST_F(SettingsPanelsTest, EveryPanelStartsHiddenAndRegisteredForItsEvent) {
    LoadMainAs("xiaomi");
    for (const std::string& panel :
         {kSettings, kPolicy, kAgreement, std::string("Canvas/EmailPanel")}) {
        EXPECT_FALSE(Shown(panel)) << panel;
    }
    // Hidden panels still hear their events: even a flavour without the e-mail button can open it.
    GlobalObject<ClientEventManager>::Instance()->DispatchClientEvent(
        ClientEventType::OpenEmailPanel, {});
    EXPECT_TRUE(Shown("Canvas/EmailPanel"));
    EXPECT_EQ(TextOf("Canvas/EmailPanel/Card/Address"), "support@telmiro.example.com");
}

TEST_F(SettingsPanelsTest, XiaomiShowsTheSwitchesAndTheFirstPublishersTextsInTheirFixedBoxes) {
    LoadMainAs("xiaomi");
    OpenSettings();
    // Panels stack: opening one leaves those beneath it open, and the list runs from the bottom
    // one up.
    EXPECT_EQ(screen_dump::OpenPanels(), (std::vector<std::string>{"HomePanel", "SettingsPanel"}));
    for (const std::string& shown :
         {kSettingsCard + "/SoundRow/Toggle", kSettingsCard + "/MusicRow/Toggle", kPolicyButton,
          kAgreementButton}) {
        EXPECT_TRUE(Shown(shown)) << shown;
    }
    // This flavour offers neither the e-mail button nor the help page; the flavours in the next
    // test have both.
    EXPECT_FALSE(Shown(kEmailButton));
    EXPECT_FALSE(Shown(kSettings + "/HelperPanel"));

    Click(kPolicyButton);
    run.Frame();
    EXPECT_EQ(screen_dump::OpenPanels(),
              (std::vector<std::string>{"HomePanel", "SettingsPanel", "PrivacyPolicyPanel"}));
    // Compared inside EXPECT_TRUE, so a mismatch does not print two complete policies.
    EXPECT_TRUE(TextOf(kPolicyText) == Resource("隐私政策_Orvane"));
    // The text is 524 wide at a fixed height, and the scrolled box around it must have that same
    // height, or the scrolling would end too early or run on into empty space.
    EXPECT_EQ(Size(kPolicyText), engine::Vec2(524, 18100));
    EXPECT_EQ(Object(kPolicyText).Parent()->GetComponent<engine::RectTransform>()->sizeDelta,
              engine::Vec2(0, 18100));
    Click("CloseButton_PrivacyPolicy");
    Click(kAgreementButton);
    run.Frame();
    EXPECT_TRUE(TextOf(kAgreementText) == Resource("用户协议_Orvane"));
    EXPECT_EQ(Size(kAgreementText), engine::Vec2(524, 16300));
}

TEST_F(SettingsPanelsTest, OppoAndVivoShowTheSecondPublishersTextsAndTheContactPages) {
    for (const char* flavour : {"oppo", "vivo"}) {
        SCOPED_TRACE(flavour);
        // gtest sets the fixture up once per test, so each flavour gets its own teardown and setup
        // by hand. The calls stay balanced: the first teardown matches gtest's own setup, and
        // gtest's final teardown matches the last setup here.
        TearDown();
        SetUp();
        // Without this the second flavour would also count the first one's lines, and the check
        // for exactly one below would find two.
        infos.clear();
        LoadMainAs(flavour);
        OpenSettings();
        EXPECT_TRUE(Shown(kEmailButton));
        EXPECT_TRUE(Shown(kSettings + "/HelperPanel/BtnHelp"));

        Click(kPolicyButton);
        run.Frame();
        EXPECT_TRUE(TextOf(kPolicyText) == Resource("隐私政策_Telmiro"));
        // Taller than its fixed 3300 units: the box grows to the whole text.
        const float needed = Object(kPolicyText).GetComponent<engine::ParagraphText>()->Height(524);
        EXPECT_GT(needed, 3300);
        // The larger of the fixed and the needed height wins: a text needing 5000 units gets a box
        // of 524 by 5000, not 3300 with its end cut off.
        EXPECT_EQ(Size(kPolicyText), engine::Vec2(524, needed));
        Click("CloseButton_PrivacyPolicy");

        Click(kAgreementButton);
        run.Frame();
        EXPECT_TRUE(TextOf(kAgreementText) == Resource("用户协议_Telmiro"));
        // The agreement keeps its fixed height.
        EXPECT_EQ(Size(kAgreementText), engine::Vec2(524, 16100));
        Click("CloseButton_UserAgreement");

        Click(kEmailButton);
        EXPECT_EQ(Count("点击用户协议按钮"), 1);
        EXPECT_TRUE(Shown("Canvas/EmailPanel/Card/Address"));
        Click("Btn_Close_UserPanel");
        EXPECT_FALSE(Shown("Canvas/EmailPanel"));

        Click(kSettings + "/HelperPanel/BtnHelp");
        EXPECT_TRUE(Shown(kSettings + "/HelperPanel/Panel"));
        Click(kSettings + "/HelperPanel/Panel/Image/BtnReturn");
        // Returning closes only the help page; the button that opens it must still be there for
        // another visit.
        EXPECT_FALSE(Shown(kSettings + "/HelperPanel/Panel"));
        EXPECT_TRUE(Shown(kSettings + "/HelperPanel/BtnHelp"));
    }
}

TEST_F(SettingsPanelsTest, AFlavourOfNoKnownStoreOpensEmptyPoliciesWithoutContactPages) {
    LoadMainAs("huawei");
    Open(kPolicyButton);
    EXPECT_TRUE(Shown(kPolicy));
    // Empty because no text is chosen for this flavour. This relies on LoadMainAs having cleared
    // the static texts, since one left by an earlier test would show up here.
    EXPECT_EQ(TextOf(kPolicyText), "");
    // No text needs no height, so the box collapses to 0 and keeps its width.
    EXPECT_EQ(Size(kPolicyText), engine::Vec2(524, 0));
    EXPECT_FALSE(Shown(kEmailButton));
}

TEST_F(SettingsPanelsTest, APolicyTappedTwiceStaysOpenAndOpenCloseOpenClosesWithOneTap) {
    LoadMainAs("xiaomi");
    Open(kPolicyButton);
    // Taken after the first opening, so an unchanged count shows that the second tap did not run
    // the opening again.
    const int shows = Count("show");
    Click(kPolicyButton);  // under the open policy, as a second tap through to it would be
    run.Frame();
    EXPECT_TRUE(Shown(kPolicy));
    EXPECT_EQ(Count("show"), shows);

    Click("CloseButton_PrivacyPolicy");
    EXPECT_FALSE(Shown(kPolicy));
    Click(kPolicyButton);
    run.Frame();
    EXPECT_TRUE(Shown(kPolicy));
    EXPECT_TRUE(TextOf(kPolicyText) == Resource("隐私政策_Orvane"));
    // The policy has been opened twice by now. If each opening added its own close handler there
    // would be two, and one tap would close the panel twice.
    const auto closers =
        Object("CloseButton_PrivacyPolicy").GetComponent<engine::Button>()->onClick.Labels();
    EXPECT_EQ(std::count(closers.begin(), closers.end(), "UiCanvas_PrivacyPolicy.OnClickClose"), 1);
    Click("CloseButton_PrivacyPolicy");
    EXPECT_FALSE(Shown(kPolicy));
    EXPECT_TRUE(Shown(kSettings));
}

TEST_F(SettingsPanelsTest, TheSettingsButtonHidesForARunAndTheShopAndComesBackAfterTheShop) {
    LoadMainAs("xiaomi");
    // The shop is opened and closed through the GameManager here, so the button must follow the
    // shop's state and not a click on the home screen.
    Game().ShowShopPanel();
    EXPECT_FALSE(Shown(kSettingButton));
    Game().HideShopPanel();
    EXPECT_TRUE(Shown(kSettingButton));
    Click("Canvas/HomePanel/PlayButton");
    // Hidden itself, not only with the home screen around it.
    EXPECT_FALSE(
        Object("Canvas").GetTransform().Find("HomePanel/SettingButton")->Object().ActiveSelf());
}

TEST_F(SettingsPanelsTest, TheSettingsSwitchesTakeEffectAtOnceAndAreStored) {
    LoadMainAs("xiaomi");
    OpenSettings();
    Click(kSettingsCard + "/SoundRow/Toggle");
    // The fallback passed in is true, so false can only be a stored value; a switch that stored
    // nothing would read as true.
    EXPECT_FALSE(CPlayerPrefs::GetBool("sound_enabled", true));
    // The switch must also silence the live source at once, with no reload in between.
    EXPECT_TRUE(Sound::instance->audioSource->Mute());
    EXPECT_EQ(Object(kSettingsCard + "/SoundRow/Toggle").GetComponent<engine::Image>()->sprite,
              "switch_off");
    Click(kSettingsCard + "/MusicRow/Toggle");
    EXPECT_FALSE(CPlayerPrefs::GetBool("music_enabled", true));
}

TEST_F(SettingsPanelsTest, ALongPolicyScrollsToItsLastLineWithOnlyLinesNearTheViewActive) {
    LoadMainAs("xiaomi");
    Open(kPolicyButton);
    auto& text = *Object(kPolicyText).GetComponent<engine::ParagraphText>();
    auto& list = *Object(kPolicy + "/Card/ScrollView").GetComponent<engine::ScrollList>();
    const std::vector<engine::SceneObject*> lines = Object(kPolicyText).Children();
    // More than 60 lines are needed for the limit of 40 active ones to mean anything, and the
    // assert also guards front() and back() below.
    ASSERT_GT(lines.size(), 60u);
    // Lines away from the view are switched off, so the number of active labels depends on the
    // height of the view and not on the length of the policy.
    EXPECT_LT(text.ActiveLabels(), 40);
    EXPECT_TRUE(lines.front()->ActiveSelf());
    EXPECT_FALSE(lines.back()->ActiveSelf());

    // Far past the end: the box stops with its bottom at the viewport's.
    list.ScrollBy({0, 40000});
    // Which lines are active is checked only after a frame at the new position.
    run.Frame();
    const engine::Rect view = list.Object().GetComponent<engine::RectTransform>()->CanvasRect();
    const engine::Rect box =
        Object(kPolicyText).Parent()->GetComponent<engine::RectTransform>()->CanvasRect();
    // y is a rectangle's lower edge, so equal values mean that the box rests on the bottom of the
    // view with no gap beneath it.
    EXPECT_NEAR(box.y, view.y, 0.5f);
    EXPECT_LT(text.ActiveLabels(), 40);
    EXPECT_FALSE(lines.front()->ActiveSelf());
    // The last line of the text sits above the box's end, inside the view.
    const engine::Rect last = lines.back()->GetComponent<engine::RectTransform>()->CanvasRect();
    EXPECT_TRUE(lines.back()->ActiveSelf());
    // Both edges are checked: the line's bottom lies above the view's bottom, and its top below
    // the view's top.
    EXPECT_GT(last.y, view.y);
    EXPECT_LT(last.y + last.height, view.y + view.height);
}

}  // namespace
