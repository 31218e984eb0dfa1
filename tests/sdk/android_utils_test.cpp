/*
 * Checks the Java UI calls by splitting each in two: the call from C++ must only leave a
 * runOnUiThread record on the recording host, and the visible effect must appear in the log once
 * runUiTasks has run the queued task.
 */
#include "sdk/android_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/java/log_capture.h"
#include "tests/sdk/recording_host_fixture.h"

namespace {

using pipeball::testing::TakeHostRecords;

class AndroidUtilsTest : public pipeball::testing::RecordingHostTest {
  protected:
    pipeball::testing::LogCapture log;
};

TEST_F(AndroidUtilsTest, ToastIsHandedToTheUiThreadAndShownThere) {
    AndroidUtils::MakeToast("已复制");
    EXPECT_EQ(TakeHostRecords(), "runOnUiThread");
    EXPECT_TRUE(log.Lines().empty()) << "MakeToast returns before the toast shows";
    recorder.CallStatic("runUiTasks");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[info] Toast (long): 已复制"});
}

TEST_F(AndroidUtilsTest, ToastWithoutAHostIsLogged) {
    recorder.CallStatic("unpublishActivity");
    AndroidUtils::MakeToast("x");
    ASSERT_EQ(log.Lines().size(), 1u);
    // Searching backwards from position 0 can match only at index 0, so this is a prefix test;
    // whatever follows the exception's name is left open.
    EXPECT_EQ(log.Lines()[0].rfind("[error] java.lang.NullPointerException", 0), 0u);
}

TEST_F(AndroidUtilsTest, TestComponentShowsTheDatePickerOnTheUiThread) {
    engine::SceneObject::Create("Test").AddComponent<::Test>();
    runner.Frame();
    EXPECT_EQ(TakeHostRecords(), "runOnUiThread");
    recorder.CallStatic("runUiTasks");
    // The headless wall clock starts on 2026-06-01.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[info] DatePickerDialog: 2026-06-01"});
}

}  // namespace
