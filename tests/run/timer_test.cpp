/*
 * Checks the countdown text and the one-shot Timer::Schedule against game time. Countdown tests
 * use either the continue offer in the run's scene or a loose counter, which LooseCounter builds
 * and configures before it goes live. Watch then runs the game and notes when each text first
 * appears, so a test can tell a shifted, doubled or leftover routine from its timing. Times are
 * compared within one and a half frames at 60 per second.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/time.h"
#include "platform/ui/text.h"
#include "run/timer.h"
#include "tests/run/run_fixture.h"

namespace {

// The continue offer's countdown in the run's scene, and a loose counter on a scene of its own.
class TimerTextTest : public RunTest {
  protected:
    // Differs from kGameScene, so registering the counter's scene leaves the run's scene
    // registered under its own index.
    static constexpr int kCounterScene = 7;

    // A counter that the test configures before its object goes live.
    TimerText& LooseCounter(const std::function<void(TimerText&)>& configure = {}) {
        // The builder is stored by the scene manager, so configure is captured by value and does
        // not depend on the caller's temporary.
        engine::SceneManager::Register(kCounterScene, "Counter", [configure](engine::Scene& scene) {
            engine::SceneObject& object = scene.CreateObject("Counter");
            object.AddComponent<engine::Text>();
            TimerText& counter = object.AddComponent<TimerText>();
            counter.countUp = false;
            counter.showMinute = false;  // a plain number
            counter.mBtnBack = &scene.CreateObject("Back");
            counter.mBtnReplay = &scene.CreateObject("Replay");
            // Runs last, so a test can override the defaults above, as the counting-up test does
            // with countUp and showMinute. The default argument is an empty function, which must
            // not be called.
            if (configure) configure(counter);
        });
        engine::SceneManager::LoadNow(kCounterScene);
        run.Frame();
        // The reference belongs to the loaded scene and should not be used after another scene is
        // loaded.
        return *engine::SceneObject::Find("Counter")->GetComponent<TimerText>();
    }

    // Reads the text component, so tests compare what is displayed and not just timeValue.
    static std::string Shown(const TimerText& counter) {
        return counter.Object().GetComponent<engine::Text>()->GetText();
    }

    // Every text the counter shows from now on, with the game time it first showed it.
    std::map<std::string, double> Watch(const TimerText& counter, double seconds) {
        // emplace leaves an existing key alone, so each text keeps the time of its first
        // appearance however many frames it stays up.
        std::map<std::string, double> shownAt;
        const double start = engine::Time::GameTime();
        shownAt.emplace(Shown(counter), 0.0);
        run.RunUntil(
            [&] {
                shownAt.emplace(Shown(counter), engine::Time::GameTime() - start);
                // Never satisfied, so the run lasts the full number of seconds.
                return false;
            },
            seconds);
        return shownAt;
    }
};

// The value drops after each full second: 2 at 1 s, 1 at 2 s, 0 at 3 s. Zero then stays up for a
// second of its own, so completion comes at 4 s and not at 3.
TEST_F(TimerTextTest, OfferCountsThreeTwoOneZeroAndEndsTheRunFourSecondsLater) {
    LoadScene();
    StartRun();
    int completions = 0;
    Countdown().onCountDownComplete.Add([&completions] { ++completions; });
    Game().ShowContinuePanel();
    const double start = engine::Time::GameTime();
    EXPECT_EQ(Shown(Countdown()), "3");

    std::map<std::string, double> shownAt;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            shownAt.emplace(Shown(Countdown()), engine::Time::GameTime() - start);
            return completions > 0;
        },
        5));
    const double done = engine::Time::GameTime() - start;
    // The tolerance is 0.025 s, because a change can only be seen at the end of a frame.
    EXPECT_NEAR(shownAt.at("2"), 1.0, 1.5 / 60);
    EXPECT_NEAR(shownAt.at("1"), 2.0, 1.5 / 60);
    EXPECT_NEAR(shownAt.at("0"), 3.0, 1.5 / 60);
    EXPECT_NEAR(done, 4.0, 1.5 / 60);
    EXPECT_EQ(shownAt.size(), 4u) << "nothing but 3, 2, 1 and 0";
    EXPECT_TRUE(Logged("游戏结束"));
    EXPECT_TRUE(Logged("显示插屏视频")) << "an interstitial when the countdown runs out";
    EXPECT_TRUE(Countdown().mBtnBack->ActiveSelf());
    EXPECT_TRUE(Countdown().mBtnReplay->ActiveSelf());
    EXPECT_FALSE(Countdown().IsRunning());
    // Runs on past the end to show that completion is not announced again.
    run.RunFor(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTextTest, HidingTheOfferAndShowingItAgainStartsAFreshCountdownFromThree) {
    LoadScene();
    StartRun();
    Game().ShowContinuePanel();
    run.RunFor(1.5);
    EXPECT_EQ(Shown(Countdown()), "2");
    Game().continuePanel->SetActive(false);
    EXPECT_EQ(Countdown().timeValue, 3);
    EXPECT_FALSE(Countdown().IsRunning());
    // The old routine's next change was due 0.5 s after the hiding, so this wait goes past it.
    run.RunFor(0.7);
    Game().continuePanel->SetActive(true);
    EXPECT_EQ(Shown(Countdown()), "3");
    EXPECT_FALSE(Countdown().mBtnBack->ActiveSelf());
    // A routine left from the first showing would tick 3.0 s after its start, which falls inside
    // this wait (2.2 s to 3.1 s). The text still being 3 shows that only the new one counts.
    run.RunFor(0.9);
    EXPECT_EQ(Shown(Countdown()), "3");
    run.RunFor(0.2);
    EXPECT_EQ(Shown(Countdown()), "2");
}

TEST_F(TimerTextTest, RunWithNothingToCountCompletesAtOnceAndLeavesTheControls) {
    int completions = 0;
    TimerText& counter = LooseCounter([&completions](TimerText& c) {
        c.timeValue = 0;
        c.onCountDownComplete.Add([&completions] { ++completions; });
    });
    // Showing the object ran it once already.
    EXPECT_EQ(completions, 1);
    // Hidden by hand, so that the check below would notice if Run touched the button when there is
    // nothing to count.
    counter.mBtnBack->SetActive(false);
    counter.Run();
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(counter.IsRunning());
    EXPECT_FALSE(counter.mBtnBack->ActiveSelf());
    EXPECT_FALSE(Logged("显示插屏视频"));
}

TEST_F(TimerTextTest, RunWhileRunningChangesNothing) {
    TimerText& counter = LooseCounter([](TimerText& c) { c.timeValue = 10; });
    run.RunFor(0.5);
    counter.Run();
    counter.Run();
    // The watch begins half a second into the first step. An undisturbed routine shows 9 after 0.5
    // s and 8 after 1.5 s; a restarted one would be half a second late, and a second routine would
    // bring extra changes.
    const auto shownAt = Watch(counter, 2.05);
    EXPECT_NEAR(shownAt.at("9"), 0.5, 1.5 / 60);
    EXPECT_NEAR(shownAt.at("8"), 1.5, 1.5 / 60);
    EXPECT_FALSE(shownAt.contains("7"));
}

TEST_F(TimerTextTest, StoppedAtZeroStillCompletesOnceAtItsNextWakeUp) {
    int completions = 0;
    TimerText& counter = LooseCounter([&completions](TimerText& c) {
        c.timeValue = 1;
        c.onCountDownComplete.Add([&completions] { ++completions; });
    });
    // The value went from 1 to 0 at 1.0 s, and the routine now waits until 2.0 s. Stop falls
    // inside that wait, yet completion and the return of the button still come at its end.
    run.RunFor(1.1);
    ASSERT_EQ(Shown(counter), "0");
    counter.Stop();
    run.RunFor(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(counter.mBtnBack->ActiveSelf());
    run.RunFor(2.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTextTest, StopThenReStartGoesOnFromWhereItStoppedWithOneRoutine) {
    TimerText& counter = LooseCounter([](TimerText& c) { c.timeValue = 10; });
    // The counter went to 9 at 1 s and 8 at 2 s, so the stop comes halfway through the step that
    // leads to 7.
    run.RunFor(2.5);
    ASSERT_EQ(Shown(counter), "8");
    counter.Stop();
    run.RunFor(0.7);  // the waiting step still applies its change, then ends
    EXPECT_EQ(counter.timeValue, 7);
    run.RunFor(2.0);
    EXPECT_EQ(counter.timeValue, 7);

    counter.ReStart();
    EXPECT_TRUE(counter.IsRunning());
    // ReStart begins a full second afresh, so 6 comes after 1 s and 5 after 2 s; 4 would need 3 s.
    // Two routines at once would get there sooner.
    const auto shownAt = Watch(counter, 2.05);
    EXPECT_NEAR(shownAt.at("6"), 1.0, 1.5 / 60);
    EXPECT_NEAR(shownAt.at("5"), 2.0, 1.5 / 60);
    EXPECT_FALSE(shownAt.contains("4"));
}

TEST_F(TimerTextTest, ReStartWhileWaitingLeavesOnlyTheNewRoutine) {
    TimerText& counter = LooseCounter([](TimerText& c) { c.timeValue = 10; });
    run.RunFor(0.5);
    // Unlike Stop, ReStart drops the step in progress: its change was due in 0.5 s, but 9 appears
    // only after a full second. The new routine reaches 7 at 3 s, and 6 would need 4 s.
    counter.ReStart();
    const auto shownAt = Watch(counter, 3.05);
    EXPECT_NEAR(shownAt.at("9"), 1.0, 1.5 / 60);
    EXPECT_NEAR(shownAt.at("7"), 3.0, 1.5 / 60);
    EXPECT_FALSE(shownAt.contains("6"));
}

TEST_F(TimerTextTest, CountsUpWhenAskedTo) {
    TimerText& counter = LooseCounter([](TimerText& c) {
        c.countUp = true;
        c.showMinute = true;
        c.timeValue = 58;
    });
    // Two steps take 58 to 60, which carries over into the minutes.
    run.RunFor(2.05);
    EXPECT_EQ(Shown(counter), "01:00");
}

TEST_F(TimerTextTest, SetTimeFloorsAtZeroAndAddTimeDoesNot) {
    TimerText& counter = LooseCounter([](TimerText& c) { c.timeValue = 3; });
    counter.Stop();
    // 3 - 5 is kept as -2, while SetTime(-5) below gives 0. No frame runs between a call and its
    // check, so both must redraw the text at once.
    counter.AddTime(-5);
    EXPECT_EQ(counter.timeValue, -2);
    EXPECT_EQ(Shown(counter), "-2");
    counter.SetTime(-5);
    EXPECT_EQ(counter.timeValue, 0);
    EXPECT_EQ(Shown(counter), "0");
}

// The three flags select the fields to show, value is the time in seconds and text is the expected
// display.
struct FormatCase {
    bool hour, minute, second;
    int value;
    std::string text;
};

class TimerFormatTest : public TimerTextTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(TimerFormatTest, ShowsTheFieldsItsFlagsChoose) {
    const FormatCase c = GetParam();
    // The counter does not start by itself, so nothing but SetTime changes the value. The flags
    // are set before that call because it is what redraws the text.
    TimerText& counter = LooseCounter([](TimerText& t) { t.runOnStart = false; });
    counter.showHour = c.hour;
    counter.showMinute = c.minute;
    counter.showSecond = c.second;
    counter.SetTime(c.value);
    EXPECT_EQ(Shown(counter), c.text);
}

// 3725 s is 1 h 2 min 5 s; hiding the hours drops them without adding them to the minutes, giving
// 02:05. With minutes off, the plain number of seconds is shown, even if hours are on. Hours wrap
// at 24: 90061 s is a day plus 01:01:01, and 360000 s is 100 h, which shows as 04.
INSTANTIATE_TEST_SUITE_P(Flags, TimerFormatTest,
                         ::testing::Values(FormatCase{true, true, true, 3725, "01:02:05"},
                                           FormatCase{false, true, true, 125, "02:05"},
                                           FormatCase{false, true, true, 3725, "02:05"},
                                           FormatCase{false, true, true, 7, "00:07"},
                                           FormatCase{true, true, false, 3725, "01:02"},
                                           FormatCase{true, false, true, 3725, "3725"},
                                           FormatCase{false, false, true, 125, "125"},
                                           FormatCase{true, true, true, 90061, "01:01:01"},
                                           FormatCase{true, true, true, 360000, "04:00:00"}));

class TimerScheduleTest : public RunTest {};

TEST_F(TimerScheduleTest, RunsOnceAfterTheDelayOnItsHost) {
    LoadScene();
    int runs = 0;
    const double start = engine::Time::GameTime();
    double ranAt = 0;
    // The callback captures locals by reference, which holds because the test runs the game well
    // past the delay before it returns.
    Timer::Schedule(Game(), 0.5f, [&] {
        ++runs;
        ranAt = engine::Time::GameTime() - start;
    });
    EXPECT_EQ(Timer::behaviour.Get(), &Game());
    // Four times the delay, so a callback that repeated would be counted more than once.
    run.RunFor(2);
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(ranAt, 0.5, 1.5 / 60);
}

TEST_F(TimerScheduleTest, NeverRunsWhenItsHostGoesFirst) {
    LoadScene();
    int runs = 0;
    // Both callbacks raise the same counter, so either of them running makes the final check fail.
    // The wait of 1 s is twice their delay.
    Timer::Schedule(Countdown(), 0.5f, [&] { ++runs; });
    Game().continuePanel->SetActive(false);
    Timer::Schedule(Game(), 0.5f, [&] { ++runs; });
    Game().BackHome();
    run.RunFor(1);
    EXPECT_EQ(runs, 0);
}

}  // namespace
