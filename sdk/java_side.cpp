#include "sdk/java_side.h"

#include <atomic>

namespace {
std::atomic<bool> g_javaSideReady{false};
}  // namespace

bool JavaSideReady() {
    return g_javaSideReady;
}

void SetJavaSideReady(bool ready) {
    g_javaSideReady = ready;
}
