// --list-controls as a tester reads it: which controls can be clicked at start, which only once
// the game shows them, the dialogs' controls under the names they have while shown, the flavour
// asked for, and no handler named that is not bound.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/run_binary.h"

namespace {

constexpr const char* kLater = "# hidden or disabled at start, until the game shows them:";
constexpr const char* kDialogs = "# in dialogs, while one is shown:";

// The listing's lines, each with the heading it comes under ("" before the first one of the
// game scene).
struct Line {
    std::string heading;
    std::string path;
    std::string operation;
};

std::vector<Line> Listing(const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {"--list-controls"};
    args.insert(args.end(), extra.begin(), extra.end());
    BinaryResult result = RunBinary(args);
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<Line> lines;
    std::string heading;
    std::istringstream in(result.out);
    for (std::string text; std::getline(in, text);) {
        if (text.starts_with("# scene")) {
            heading.clear();
        } else if (text.starts_with("#")) {
            heading = text;
        } else {
            const std::size_t tab = text.find('\t');
            lines.push_back({heading, text.substr(0, tab), text.substr(tab + 1)});
        }
    }
    return lines;
}

const Line* Find(const std::vector<Line>& lines, const std::string& path) {
    for (const Line& line : lines) {
        if (line.path == path) return &line;
    }
    return nullptr;
}

TEST(ControlsListingTest, SaysWhichControlsCanBeClickedAtStart) {
    const std::vector<Line> lines = Listing();
    struct Case {
        const char* path;
        std::string heading;
    };
    for (const Case& c :
         {Case{"Canvas/HomePanel/PlayButton", ""}, Case{"Canvas/HomePanel/ShopButton", ""},
          Case{"Canvas/PlayPanel/PauseButton", kLater}, Case{"Canvas/ShopPanel/RandomBtn", kLater},
          Case{"Canvas/ContinuePanel/Card/ReviveButton", kLater}}) {
        const Line* line = Find(lines, c.path);
        ASSERT_NE(line, nullptr) << c.path;
        EXPECT_EQ(line->heading, c.heading) << c.path;
    }
}

TEST(ControlsListingTest, ListsTheDialogsControlsByTheirPathsWhileShown) {
    const std::vector<Line> lines = Listing();
    for (const char* path : {"Canvas/Dialogs/PauseDialog/Card/NoButton",
                             "Canvas/Dialogs/QuitGameDialog/Card/YesButton",
                             "Canvas/Dialogs/OkDialog/Card/OkButton"}) {
        const Line* line = Find(lines, path);
        ASSERT_NE(line, nullptr) << path;
        EXPECT_EQ(line->heading, kDialogs) << path;
    }
    EXPECT_EQ(Find(lines, "Canvas/Dialogs/PauseDialog/Card/NoButton")->operation,
              "PauseDialog.ContinueClick");
}

// A control whose handlers its panel binds on starting names what binds them, and no handler.
TEST(ControlsListingTest, NamesNoHandlerForAPanelThatHasNotStarted) {
    const std::vector<Line> lines = Listing();
    const Line* toggle = Find(lines, "Canvas/SettingsPanel/Card/SoundRow/Toggle");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->operation.starts_with("(nothing bound until ")) << toggle->operation;
    EXPECT_NE(toggle->operation.find("ButtonSoundToggle"), std::string::npos) << toggle->operation;
    EXPECT_EQ(Find(lines, "Canvas/HomePanel/PlayButton")->operation,
              "GameManager.StartGame, MyButton.OnButtonClick")
        << "a started panel's handlers are named";
    EXPECT_EQ(Find(lines, "Canvas/ShopPanel/Card/BallScroll/View")->operation,
              "(scrolls by a drag or the wheel)");
}

TEST(ControlsListingTest, ListsTheFlavourAskedFor) {
    const char* email = "Canvas/SettingsPanel/Card/EmailButton";
    EXPECT_EQ(Find(Listing({"--flavour", "xiaomi"}), email), nullptr)
        << "xiaomi has no e-mail page";
    EXPECT_NE(Find(Listing({"--flavour", "oppo"}), email), nullptr);
}

}  // namespace
