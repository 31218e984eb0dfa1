#pragma once

#include <string>

#include "platform/java/java_class.h"
#include "sdk/java_side.h"
#include "tests/java/java_test_vm.h"
#include "tests/sdk/engine_fixture.h"

namespace pipeball::testing {

// A fresh engine whose SDK interface talks to the recording Java host, with nothing recorded
// and every flag false.
class RecordingHostTest : public EngineTest {
  protected:
    static void SetUpTestSuite() { StartTestVm(); }
    void SetUp() override {
        EngineTest::SetUp();
        recorder.CallStatic("reset");
        LaunchHost(kRecordingHost);
        SetJavaSideReady(true);
    }
    void TearDown() override {
        SetJavaSideReady(true);
        EngineTest::TearDown();
    }

    void SetFlag(const std::string& name, bool value) {
        recorder.CallStatic("setFlag", {name, value});
    }

    // One frame after `seconds` of real (and game) time.
    void FrameAfter(double seconds) {
        runner.Clock().Advance(seconds);
        engine::Engine::RunFrame();
    }

    engine::java::JavaClass recorder{kRecordingHost};
};

inline const std::string kInters = R"(ReciveMessageFromPlovar(3, ""))";
inline const std::string kLogin = R"(ReciveMessageFromPlovar(1, ""))";

}  // namespace pipeball::testing
