#include "app/desktop_java.h"

#include <exception>
#include <sstream>

#include "platform/assets.h"
#include "platform/config.h"
#include "platform/java/java_class.h"
#include "platform/java/vm.h"
#include "platform/scene.h"
#include "sdk/desktop_sdk_clock.h"
#include "sdk/java_player.h"
#include "sdk/java_side.h"

namespace {

// The desktop SDK reads its settings as system properties "pipeball.desktopSdk.NAME".
std::vector<std::string> DesktopSdkProperties() {
    const nlohmann::json& section = engine::Config::Require("desktopSdk");
    if (!section.is_object()) {
        throw engine::Config::Error("the game configuration's \"desktopSdk\" is not an object");
    }
    std::vector<std::string> properties;
    for (const auto& [name, value] : section.items()) {
        if (!value.is_number()) {
            throw engine::Config::Error("the game configuration's \"desktopSdk." + name +
                                        "\" is not a number");
        }
        properties.push_back("-Dpipeball.desktopSdk." + name + "=" + value.dump());
    }
    return properties;
}

std::vector<std::filesystem::path> ClassPath(const JavaOptions& options) {
    std::vector<std::filesystem::path> entries{
        options.gameJar.empty() ? engine::Assets::Path("java/pipeball-java.jar") : options.gameJar};
    std::stringstream extra(options.classPath);
    for (std::string entry; std::getline(extra, entry, ':');) {
        if (!entry.empty()) entries.emplace_back(entry);
    }
    return entries;
}

}  // namespace

std::optional<std::string> StartDesktopJava(const JavaOptions& options) {
    try {
        engine::java::StartEmbeddedVm(
            {.classPath = ClassPath(options), .jvmOptions = DesktopSdkProperties()});
        engine::java::JavaClass(kJavaPlayerClass).CallStatic("launch", {options.hostClass});
        engine::SceneManager::SceneLoaded().Add([](engine::Scene&) { DesktopSdkClock::Ensure(); },
                                                "DesktopSdkClock::Ensure");
        SetJavaSideReady(true);
        return std::nullopt;
    } catch (const std::exception& failure) {
        return std::string("the Java side could not be started: ") + failure.what();
    }
}
