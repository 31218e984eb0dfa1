/*
 * Checks that a text label follows the ruby balance for as long as it lives. CurrencyController
 * holds the shared balance and announces changes through onBalanceChanged; the component under
 * test listens there and writes the number into the text widget on its own object. The tests
 * change the balance through the controller and read the widget, or look at the listener list
 * itself.
 */
#include "shell/currency_ballance.h"

#include <gtest/gtest.h>

#include "platform/scene_object.h"
#include "platform/ui/text.h"
#include "progress/currency_controller.h"
#include "tests/java/log_capture.h"
#include "tests/progress/headless_scene_test.h"

namespace {

class CurrencyBallanceTest : public HeadlessSceneTest {
  protected:
    void LoadLabel() {
        Load([this](engine::Scene& scene) {
            label_ = &scene.CreateObject("Balance");
            text_ = &label_->AddComponent<engine::Text>();
            label_->AddComponent<CurrencyBallance>();
        });
    }

    // Both pointers are filled while the scene is being built, so they are null before LoadLabel.
    engine::SceneObject* label_ = nullptr;
    engine::Text* text_ = nullptr;
};

TEST_F(CurrencyBallanceTest, ShowsTheBalanceFromTheStartAndAfterEveryChange) {
    CurrencyController::SetBalance(50);
    LoadLabel();
    EXPECT_EQ(text_->GetText(), "50");
    CurrencyController::CreditBalance(20);
    EXPECT_EQ(text_->GetText(), "70");
    CurrencyController::DebitBalance(65);
    EXPECT_EQ(text_->GetText(), "5");
    CurrencyController::DebitBalance(6);
    // Only 5 are left, so a debit of 6 is turned down and the label keeps its number instead of
    // showing -1.
    EXPECT_EQ(text_->GetText(), "5");
}

TEST_F(CurrencyBallanceTest, ADestroyedLabelNoLongerListens) {
    LoadLabel();
    EXPECT_FALSE(CurrencyController::onBalanceChanged.Empty());
    engine::SceneObject::Destroy(label_);
    // The destruction is given a frame to take effect before the listener list is checked.
    runner.Frame();
    EXPECT_TRUE(CurrencyController::onBalanceChanged.Empty());
    CurrencyController::CreditBalance(20);
    EXPECT_EQ(CurrencyController::GetBalance(), 20);
}

TEST_F(CurrencyBallanceTest, ALabelWithoutTextWidgetIsReportedByName) {
    // The capture has to exist before the scene loads, because the complaint is logged while the
    // label starts up.
    pipeball::testing::LogCapture log;
    Load([](engine::Scene& scene) { scene.CreateObject("Bare").AddComponent<CurrencyBallance>(); });
    bool named = false;
    for (const std::string& line : log.Lines()) {
        named = named || line.find("\"Bare\" has no text widget") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

}  // namespace
