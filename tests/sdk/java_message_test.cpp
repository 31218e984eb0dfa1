/*
 * Sends SDK results as JSON from a Java thread through the recording host and checks what the
 * pending video request receives. The path runs from the Java thread to the named receiver object,
 * then to the callback given to VideoRequest, which collects the codes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/u8sdk_callback.h"
#include "sdk/u8sdk_interface.h"
#include "tests/java/java_test_vm.h"
#include "tests/java/log_capture.h"
#include "tests/sdk/engine_fixture.h"

namespace {

// Results sent by a Java thread reach the receiver on the main thread at the next frame.
class JavaMessageTest : public pipeball::testing::EngineTest {
  protected:
    static void SetUpTestSuite() { pipeball::testing::StartTestVm(); }
    void SetUp() override {
        EngineTest::SetUp();
        U8SDKCallback::InitCallback();
        // A video asked for, whose result is to come from a Java thread.
        U8SDKInterface::Instance()->VideoRequest().Begin(
            [this](const std::string& code) { codes.push_back(code); }, nullptr, 0);
    }

    // The two names are the receiving object and its method; a message reaches the callback only
    // if they match those the receiver answers to.
    static void SendFromJava(const std::string& json) {
        engine::java::JavaClass(pipeball::testing::kRecordingHost)
            .CallStatic("sendFromJavaThread", {std::string("OrvaneReceive"),
                                               std::string("recieveMessageFromAndroid"), json});
    }

    std::vector<std::string> codes;
};

TEST_F(JavaMessageTest, ResultArrivesAtTheNextFrame) {
    // Here msg is a number and in the next test a string, yet both reach the callback as text.
    SendFromJava(R"({"type":7,"msg":1})");
    EXPECT_TRUE(codes.empty());
    runner.Frame();
    EXPECT_EQ(codes, std::vector<std::string>{"1"});
}

TEST_F(JavaMessageTest, MalformedResultIsLoggedAndTheGameGoesOn) {
    pipeball::testing::LogCapture log;
    SendFromJava(R"({"type":2})");
    // Sent behind the malformed message and handled in the same frame, so its code arriving shows
    // that the refusal did not hold up the rest of the queue.
    SendFromJava(R"({"type":7,"msg":"0"})");
    runner.Frame();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(R"(SDK message {"type":2} refused: "msg" is missing)"),
              std::string::npos)
        << log.Lines()[0];
    EXPECT_EQ(codes, std::vector<std::string>{"0"});
}

}  // namespace
