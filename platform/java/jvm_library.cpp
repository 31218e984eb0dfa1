/*
 * Finds the Java VM library at run time and hands out its two entry points. The search takes the
 * first candidate that exports both symbols and notes why it passed over the others. It runs once
 * per process, and later callers get the same entry points or the same failure.
 */
#include "platform/java/jvm_library.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/java/exceptions.h"

namespace engine::java {
namespace {

std::vector<std::filesystem::path> Candidates() {
    std::vector<std::filesystem::path> candidates;
    // An empty JAVA_HOME counts as unset; joined as it is, it would give the relative path
    // lib/server/libjvm.so.
    if (const char* home = std::getenv("JAVA_HOME"); home && *home) {
        candidates.emplace_back(std::filesystem::path(home) / "lib/server/libjvm.so");
    }
    candidates.emplace_back("/usr/lib/jvm/default-java/lib/server/libjvm.so");
    candidates.emplace_back(PIPEBALL_BUILD_JVM);
    return candidates;
}

JvmEntryPoints Load() {
    std::string tried;
    for (const std::filesystem::path& candidate : Candidates()) {
        void* library = dlopen(candidate.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (!library) {
            tried += "\n  " + candidate.string() + ": " + dlerror();
            continue;
        }
        JvmEntryPoints entry;
        entry.createJavaVm =
            reinterpret_cast<decltype(entry.createJavaVm)>(dlsym(library, "JNI_CreateJavaVM"));
        entry.getCreatedJavaVms = reinterpret_cast<decltype(entry.getCreatedJavaVms)>(
            dlsym(library, "JNI_GetCreatedJavaVMs"));
        // The library stays open on success, since the returned pointers lead into it.
        if (entry.createJavaVm && entry.getCreatedJavaVms) return entry;
        tried += "\n  " + candidate.string() + ": not a Java VM library";
        dlclose(library);
    }
    throw JavaException(
        "no Java VM library (libjvm.so) could be loaded; set JAVA_HOME to a "
        "Java 17 runtime. Tried:" +
        tried);
}

}  // namespace

const JvmEntryPoints& LoadJvm() {
    static std::once_flag once;
    static JvmEntryPoints entry;
    static std::string failure;
    std::call_once(once, [] {
        try {
            entry = Load();
        } catch (const JavaException& e) {
            // Kept as text because an exception leaving call_once would leave the flag unset and
            // repeat the search on the next call.
            failure = e.what();
        }
    });
    if (!entry.createJavaVm) throw JavaException(failure);
    return entry;
}

}  // namespace engine::java
