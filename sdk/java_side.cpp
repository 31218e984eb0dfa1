/*
 * Holds one process-wide state for the Java side, Absent until a setter runs; a start never made
 * and a failed one both read as Absent, so callers cannot tell them apart.
 */
#include "sdk/java_side.h"

#include <atomic>

#include "platform/replay_session.h"

namespace {

enum class JavaSide { Absent, Starting, Ready };

std::atomic<JavaSide> g_javaSide{JavaSide::Absent};

}  // namespace

bool JavaSideReady() {
    return g_javaSide == JavaSide::Ready;
}

void SetJavaSideReady(bool ready) {
    g_javaSide = ready ? JavaSide::Ready : JavaSide::Absent;
}

bool JavaSideCallable() {
    return JavaSideReady() && !engine::ReplaySession::Playing();
}

bool JavaSideStarting() {
    return g_javaSide == JavaSide::Starting;
}

void SetJavaSideStarting() {
    g_javaSide = JavaSide::Starting;
}
