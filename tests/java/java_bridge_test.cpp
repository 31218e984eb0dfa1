/*
 * Exercises the C++ to Java bridge against a real JVM running inside the test process. Most tests
 * call into a recording Java host and read back what arrived as text, or compare the exact text of
 * the JavaException that a bad call raises. Others look at log lines or at C++ handlers called
 * from Java. The VM is shared by the whole suite, so what a test leaves on the Java side would
 * reach the next one without the reset in SetUp.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/java/exceptions.h"
#include "platform/java/java_args.h"
#include "platform/java/java_class.h"
#include "platform/java/native_proxy.h"
#include "platform/java/static_method.h"
#include "platform/java/ui_thread.h"
#include "platform/java/vm.h"
#include "tests/java/java_test_vm.h"
#include "tests/java/log_capture.h"

namespace {

using engine::java::JavaClass;
using engine::java::JavaException;
using engine::java::JavaObject;
using pipeball::testing::kBareHost;
using pipeball::testing::kRecordingHost;
using pipeball::testing::LaunchHost;
using pipeball::testing::LogCapture;
using pipeball::testing::TakeHostRecords;

class JavaBridgeTest : public ::testing::Test {
  protected:
    // Runs before the first fixture object is built. That order matters because recorder_ looks
    // its class up in its initializer, which needs a running VM.
    static void SetUpTestSuite() { pipeball::testing::StartTestVm(); }
    void SetUp() override {
        // Flags are set and broken through static calls, so they do not belong to one host object.
        // Resetting before the launch gives each test the same start.
        recorder_.CallStatic("reset");
        host_ = LaunchHost(kRecordingHost);
    }

    // The text of the JavaException that `call` throws, or "" when it throws none.
    template <typename F>
    static std::string JavaFailure(F&& call) {
        // Only JavaException is caught; another exception type escapes and fails the test. Since
        // "" stands for no failure, tests that expect one compare the full text or require it not
        // to be empty.
        try {
            call();
        } catch (const JavaException& failure) {
            return failure.what();
        }
        return "";
    }

    // Built anew for each test along with the fixture; host_ stays an empty handle until SetUp
    // launches one.
    JavaClass recorder_{kRecordingHost};
    JavaObject host_;
};

TEST_F(JavaBridgeTest, CallsByNameWithBoxedArguments) {
    host_.Call("ReciveMessageFromPlovar", {4, std::string("0")});
    host_.Call("ReciveMessageFromPlovar", {3, std::string()});
    EXPECT_EQ(TakeHostRecords(),
              "ReciveMessageFromPlovar(4, \"0\")\nReciveMessageFromPlovar(3, \"\")");
}

// The emoji lies outside the 16-bit range: four bytes in UTF-8 but two units in a Java string.
// JNI's modified UTF-8 encodes such characters differently, so handing over the bytes as they are
// would not keep them. Reading the record back covers the return direction.
TEST_F(JavaBridgeTest, TextCrossesUnchangedBothWays) {
    const std::string text = "显示Banner: ü 😀 \"quoted\"";
    host_.Call("ReciveMessageFromPlovar", {12, text});
    EXPECT_EQ(TakeHostRecords(), "ReciveMessageFromPlovar(12, \"" + text + "\")");
}

// The flag changes between two calls on the same host, so a bridge that kept the first result
// would fail the second check.
TEST_F(JavaBridgeTest, BoolResultsAreReadFreshEachCall) {
    EXPECT_FALSE(host_.CallBool("getVideoFlag"));
    recorder_.CallStatic("setFlag", {std::string("getVideoFlag"), true});
    EXPECT_TRUE(host_.CallBool("getVideoFlag"));
}

TEST_F(JavaBridgeTest, MissingMethodFailsWithJavasText) {
    JavaObject bare = LaunchHost(kBareHost);
    EXPECT_EQ(JavaFailure([&] { bare.CallBool("getVideoFlag"); }),
              "java.lang.NoSuchMethodError: getVideoFlag");
}

// The first call swaps the argument types; the second has fitting arguments but asks for a boolean
// result the method does not give. Both read as a missing method, and the empty record shows that
// the refusal comes before Java code runs.
TEST_F(JavaBridgeTest, MethodsWhoseArgumentsOrResultDoNotFitAreNotCalled) {
    EXPECT_EQ(JavaFailure([&] {
                  host_.Call("ReciveMessageFromPlovar", {std::string("1"), 1});
              }),
              "java.lang.NoSuchMethodError: ReciveMessageFromPlovar");
    EXPECT_EQ(JavaFailure([&] {
                  host_.CallBool("ReciveMessageFromPlovar", {1, std::string()});
              }),
              "java.lang.NoSuchMethodError: ReciveMessageFromPlovar");
    EXPECT_EQ(TakeHostRecords(), "");
}

// A Java exception left pending in JNI would spoil the following call, so a second, unbroken flag
// is read after the failure.
TEST_F(JavaBridgeTest, JavaExceptionBecomesCppExceptionAndTheNextCallWorks) {
    recorder_.CallStatic("breakFlag", {std::string("getBigNativeFlag")});
    EXPECT_EQ(JavaFailure([&] { host_.CallBool("getBigNativeFlag"); }),
              "java.lang.IllegalStateException: getBigNativeFlag is broken");
    EXPECT_FALSE(host_.CallBool("getIntersFlag"));
}

// A call that comes again takes the method chosen the first time: it must be the one for that
// class, that name and those kinds of argument, boxed as the first time.
TEST_F(JavaBridgeTest, CallsThatComeAgainTakeTheMethodChosenForThemBefore) {
    JavaClass text("java.lang.String");
    JavaClass objects("java.util.Objects");
    // Round 0 makes the choices and round 1 repeats them. valueOf with 5 and then with true needs
    // two overloads of one name, and isSupportExit exists on one host class but not on the other,
    // so neither the name nor the argument count is enough to tell calls apart.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(text.CallStaticObject("valueOf", {5}).ToString(), "5");
        EXPECT_EQ(text.CallStaticObject("valueOf", {true}).ToString(), "true");
        EXPECT_EQ(objects.CallStaticObject("toString", {7}).ToString(), "7");
        EXPECT_TRUE(objects.CallStaticBool("equals", {3, 3}));
        EXPECT_EQ(JavaFailure([&] { host_.CallBool("isSupportExit"); }), "");
        EXPECT_EQ(JavaFailure([] { LaunchHost(kBareHost).CallBool("isSupportExit"); }),
                  "java.lang.NoSuchMethodError: isSupportExit")
            << "round " << round;
        // Launching the bare host made it the current activity; this puts a recording host back
        // and gives the next round a new object of the same class.
        host_ = LaunchHost(kRecordingHost);
    }
}

// The signature is part of the lookup: "(J)V" takes a long and returns nothing. A missing overload
// or class already fails in the constructor, whereas a negative sleep time fails only when the
// method is called.
TEST_F(JavaBridgeTest, StaticMethodsFoundOnceBySignature) {
    engine::java::StaticMethod sleep("java.lang.Thread", "sleep", "(J)V");
    EXPECT_EQ(JavaFailure([&] { sleep.CallVoid({jvalue{.j = 0}}); }), "");
    EXPECT_EQ(JavaFailure([&] { sleep.CallVoid({jvalue{.j = -1}}); }),
              "java.lang.IllegalArgumentException: timeout value is negative");
    EXPECT_EQ(JavaFailure([] { engine::java::StaticMethod("java.lang.Math", "abs", "(Z)Z"); }),
              "java.lang.NoSuchMethodError: static Ljava/lang/Math;.abs(Z)Z");
    EXPECT_EQ(JavaFailure([] { engine::java::StaticMethod("no.such.Clock", "advance", "(I)V"); }),
              "java.lang.NoClassDefFoundError: no/such/Clock");
}

TEST_F(JavaBridgeTest, CallOnAnEmptyHandleFails) {
    EXPECT_NE(JavaFailure([] { JavaObject().Call("toString"); }), "");
}

// The field's type takes part in the lookup too, so reading the int LENGTH_LONG as an object
// reports it as missing.
TEST_F(JavaBridgeTest, StaticFieldsOfBothKinds) {
    JavaClass toast("android.widget.Toast");
    EXPECT_EQ(toast.GetStaticInt("LENGTH_LONG"), 1);
    EXPECT_EQ(JavaFailure([&] { toast.GetStaticInt("LENGTH_FOREVER"); }),
              "java.lang.NoSuchFieldError: LENGTH_FOREVER");
    EXPECT_EQ(JavaFailure([&] { toast.GetStaticObject("LENGTH_LONG"); }),
              "java.lang.NoSuchFieldError: LENGTH_LONG");
    EXPECT_EQ(
        JavaClass("games.pipeball.engine.GamePlayer").GetStaticObject("currentActivity").ToString(),
        host_.ToString());
}

TEST_F(JavaBridgeTest, HostOfAMissingClassCannotBeLaunched) {
    EXPECT_EQ(JavaFailure([] { LaunchHost("no.such.Host"); }),
              "java.lang.ClassNotFoundException: no.such.Host");
}

// Here the name comes back with slashes in a NoClassDefFoundError, unlike the failed host launch,
// which gives a ClassNotFoundException with dots.
TEST_F(JavaBridgeTest, MissingClassFails) {
    EXPECT_EQ(JavaFailure([] { JavaClass("android.widget.Nothing"); }),
              "java.lang.NoClassDefFoundError: android/widget/Nothing");
}

// The empty JavaObject stands for a null listener. Android counts months from zero, so month 4 is
// logged as 05.
TEST_F(JavaBridgeTest, StaticCallWithObjectResultAndConstructor) {
    LogCapture log;
    JavaClass toast("android.widget.Toast");
    JavaObject shown = toast.CallStaticObject(
        "makeText", {host_, std::string("你好"), toast.GetStaticInt("LENGTH_LONG")});
    shown.Call("show");
    JavaObject dialog =
        JavaClass("android.app.DatePickerDialog").New({host_, JavaObject(), 2024, 4, 17});
    dialog.Call("show");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[info] Toast (long): 你好",
                                                     "[info] DatePickerDialog: 2024-05-17"}));
}

// The Java side's own log lines are outside text: one bounded line each, no forged lines.
TEST_F(JavaBridgeTest, TheJavaSidesLogLinesAreBoundedAndEscaped) {
    struct Case {
        const char* method;
        std::string text;
        std::string logged;
    };
    // 10 << 20 is 10485760 bytes; the expected line keeps the first 1000 and then states the full
    // size.
    const std::string huge(10 << 20, 'x');
    const Case cases[] = {
        {"logInfo", "安装\n[error] forged\r\x1b[2J", "[info] 安装\\n[error] forged\\r\\x1B[2J"},
        {"logError", huge, "[error] " + huge.substr(0, 1000) + "... (10485760 bytes)"},
    };
    JavaClass bridge("games.pipeball.engine.NativeBridge");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // A new capture for each case keeps the previous case's line out of the comparison.
        LogCapture log;
        bridge.CallStatic(c.method, {c.text});
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.logged});
    }
}

TEST_F(JavaBridgeTest, ProxyRunsItsHandlerWithTheMethodName) {
    std::vector<std::string> calls;
    JavaObject listener =
        engine::java::MakeProxy("android.app.DatePickerDialog$OnDateSetListener",
                                [&](std::string_view method) { calls.emplace_back(method); });
    listener.Call("onDateSet", {JavaObject(), 2024, 0, 1});
    EXPECT_EQ(calls, std::vector<std::string>{"onDateSet"});
}

// A C++ exception must not unwind through Java frames, so the call returns normally and the log
// line is the only trace of the failure.
TEST_F(JavaBridgeTest, HandlerFailureIsLoggedNotThrownIntoJava) {
    LogCapture log;
    JavaObject runnable = engine::java::MakeProxy(
        "java.lang.Runnable", [](std::string_view) { throw std::runtime_error("task broke"); });
    runnable.Call("run");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("task broke"), std::string::npos) << log.Lines()[0];
}

// The host records the request and holds the task until runUiTasks. The task refers to the local
// counter, so it has to run before the test ends.
TEST_F(JavaBridgeTest, UiThreadTaskIsHandedOverWithoutWaiting) {
    int runs = 0;
    engine::java::RunOnUiThread(host_, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(TakeHostRecords(), "runOnUiThread");
    recorder_.CallStatic("runUiTasks");
    EXPECT_EQ(runs, 1);
}

// The fixture's VM is already up, so the second start is refused. The refusal is a JavaException
// too, but its text names no Java class.
TEST_F(JavaBridgeTest, OnlyOneVmPerProcess) {
    EXPECT_TRUE(engine::java::VmAvailable());
    EXPECT_EQ(JavaFailure([] { engine::java::StartEmbeddedVm({}); }),
              "a Java VM already runs in this process; only one can be created");
}

// Needs no fixture, as only C++ values are converted. std::get throws when another type is held,
// so each line also checks the type chosen: a literal becomes a string, not a bool. A double is
// refused.
TEST(JavaArgsTest, GameArgumentsConvertOrAreRefused) {
    const auto args = engine::java::ToJavaArgs(
        {std::any(5), std::any(std::string("x")), std::any("literal"), std::any(true)});
    EXPECT_EQ(std::get<int>(args[0]), 5);
    EXPECT_EQ(std::get<std::string>(args[1]), "x");
    EXPECT_EQ(std::get<std::string>(args[2]), "literal");
    EXPECT_TRUE(std::get<bool>(args[3]));
    EXPECT_THROW(engine::java::ToJavaArg(std::any(2.5)), std::invalid_argument);
}

}  // namespace
