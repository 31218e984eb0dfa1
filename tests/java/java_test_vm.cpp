/*
 * Starts the tests' shared JVM and drives its Java classes by static calls; StartTestVm has to
 * come first, because the other functions look up classes in the running VM.
 */
#include "tests/java/java_test_vm.h"

#include <mutex>

#include "platform/java/vm.h"

namespace pipeball::testing {

using engine::java::JavaClass;
using engine::java::JavaObject;

void StartTestVm() {
    static std::once_flag once;
    // If the start throws, call_once leaves the flag unset and the next call tries again.
    std::call_once(once, [] {
        engine::java::StartEmbeddedVm(
            {.classPath = {PIPEBALL_JAVA_JAR, PIPEBALL_JAVA_TEST_JAR},
             // Like the game's, the tests' JVM leaves nothing in /tmp.
             .jvmOptions = {"-Xcheck:jni", "-XX:-UsePerfData", "-XX:+DisableAttachMechanism"}});
    });
}

JavaObject LaunchHost(std::string_view hostClass) {
    JavaClass player("games.pipeball.engine.GamePlayer");
    player.CallStatic("launch", {std::string(hostClass)});
    return player.GetStaticObject("currentActivity");
}

std::string TakeHostRecords() {
    return JavaClass(kRecordingHost).CallStaticObject("takeRecords").ToString();
}

void SetJavaProperty(const std::string& name, const std::string& value) {
    JavaClass("java.lang.System").CallStaticObject("setProperty", {name, value});
}

}  // namespace pipeball::testing
