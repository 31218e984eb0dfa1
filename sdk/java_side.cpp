#include "sdk/java_side.h"

#include <atomic>
#include <string>
#include <utility>

#include "platform/startup_trace.h"

namespace {

enum class JavaSide { Absent, Starting, Ready };

std::atomic<JavaSide> g_javaSide{JavaSide::Absent};
std::function<void()> g_waitForStart;

}  // namespace

bool JavaSideReady() {
    return g_javaSide == JavaSide::Ready;
}

void SetJavaSideReady(bool ready) {
    g_javaSide = ready ? JavaSide::Ready : JavaSide::Absent;
    g_waitForStart = nullptr;
}

bool JavaSideStarting() {
    return g_javaSide == JavaSide::Starting;
}

void SetJavaSideStarting(std::function<void()> waitForStart) {
    g_waitForStart = std::move(waitForStart);
    g_javaSide = JavaSide::Starting;
}

void WaitForJavaSide(std::string_view question) {
    if (!JavaSideStarting()) return;
    // The phase's name must outlive the phase.
    const std::string phaseName = "waiting for JVM (" + std::string(question) + ")";
    engine::StartupPhase phase(phaseName);
    // Moved out first: the wait ends by settling the outcome, which forgets the hook.
    std::function<void()> wait = std::move(g_waitForStart);
    if (wait) wait();
    // A hook that did not settle the start would leave every later call waiting.
    if (JavaSideStarting()) SetJavaSideReady(false);
}
