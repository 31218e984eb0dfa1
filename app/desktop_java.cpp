#include "app/desktop_java.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <sstream>

#include "flavour/game_config.h"
#include "platform/assets.h"
#include "platform/chars.h"
#include "platform/java/java_class.h"
#include "platform/java/vm.h"
#include "platform/log.h"
#include "platform/replay_session.h"
#include "platform/scene.h"
#include "sdk/android_utils.h"
#include "sdk/desktop_sdk_clock.h"
#include "sdk/java_side.h"

namespace {

// Seconds as the Java side parses them: the shortest text that reads back as the same number.
std::string SecondsText(double seconds) {
    char text[32];
    return std::string(text, engine::ToChars(text, text + sizeof text, seconds).ptr);
}

}  // namespace

std::vector<std::string> DesktopSdkProperties() {
    const GameConfig::DesktopSdk& sdk = GameConfig::Current().desktopSdk;
    const std::pair<const char*, double> timings[] = {
        {"initDelaySeconds", sdk.initDelaySeconds},
        {"loginDelaySeconds", sdk.loginDelaySeconds},
        {"advertLoadSeconds", sdk.advertLoadSeconds},
        {"rewardedVideoSeconds", sdk.rewardedVideoSeconds},
        {"rewardResultDelaySeconds", sdk.rewardResultDelaySeconds},
    };
    std::vector<std::string> properties;
    for (const auto& [name, seconds] : timings) {
        properties.push_back(std::string("-Dpipeball.desktopSdk.") + name + "=" +
                             SecondsText(seconds));
    }
    return properties;
}

namespace {

// The class-data archive the build made (among the game's files): the classes a run loads, ready
// to map. Without it (an installed game, a build without a JDK to make it) the JVM maps the JDK's
// own archive instead, and one that is stale it leaves aside itself.
std::optional<std::string> ClassDataArchiveOption(const GameConfig::JavaVm& javaVm) {
    if (javaVm.classDataArchive.empty()) return std::nullopt;
    std::filesystem::path archive = engine::Assets::Path(javaVm.classDataArchive);
    std::error_code error;
    if (!std::filesystem::is_regular_file(archive, error)) return std::nullopt;
    return "-XX:SharedArchiveFile=" + archive.string();
}

std::vector<std::filesystem::path> ClassPath(const JavaOptions& options) {
    std::vector<std::filesystem::path> entries{
        options.gameJar.empty() ? engine::Assets::Path("java/pipeball-java.jar") : options.gameJar};
    std::stringstream extra(options.classPath);
    for (std::string entry; std::getline(extra, entry, ':');) {
        if (entry.empty()) continue;
        std::error_code error;
        if (!std::filesystem::exists(entry, error)) {
            engine::Log::Error("the Java class path entry \"" + entry +
                               "\" does not exist; going on without it");
        }
        entries.emplace_back(entry);
    }
    return entries;
}

// The JVM outlives an engine reset, and a process can create only one: a later start (a game
// started again in the same process) goes on with the VM that an earlier one created with the
// same options.
void StartVmOnce(const engine::java::EmbeddedVmOptions& options) {
    static std::optional<engine::java::EmbeddedVmOptions> started;
    if (started && started->classPath == options.classPath &&
        started->jvmOptions == options.jvmOptions) {
        return;
    }
    engine::java::StartEmbeddedVm(options);
    started = options;
}

engine::StartStatus Failed(const std::exception& failure) {
    return engine::StartStatus::Failed(std::string("the Java side could not be started: ") +
                                       failure.what());
}

}  // namespace

DesktopJavaLaunch::DesktopJavaLaunch(const JavaOptions& options) : hostClass(options.hostClass) {
    try {
        std::vector<std::string> jvmOptions = DesktopSdkProperties();
        // The JVM's own: its heap, collector, class-data sharing, and that it leaves no
        // performance-data file or attach socket in /tmp.
        const GameConfig::JavaVm& javaVm = GameConfig::Current().javaVm;
        jvmOptions.insert(jvmOptions.end(), javaVm.options.begin(), javaVm.options.end());
        if (auto archive = ClassDataArchiveOption(javaVm)) jvmOptions.push_back(*archive);
        vm = {.classPath = ClassPath(options), .jvmOptions = jvmOptions};
    } catch (const std::exception& failure) {
        prepared = Failed(failure);
    }
}

engine::StartStatus DesktopJavaLaunch::Run() const {
    if (!prepared) return prepared;
    try {
        StartVmOnce(vm);
        engine::java::JavaClass(kJavaPlayerClass).CallStatic("launch", {hostClass});
        return engine::StartStatus::Started();
    } catch (const std::exception& failure) {
        return Failed(failure);
    }
}

void AttachDesktopSdkClock() {
    engine::SceneManager::SceneLoaded().Add([](engine::Scene&) { DesktopSdkClock::Ensure(); },
                                            "DesktopSdkClock::Ensure");
    // Launched after the first scene loaded, the Java side's clock starts at once.
    if (engine::SceneManager::Active()) DesktopSdkClock::Ensure();
}

void ConnectDesktopJava() {
    AttachDesktopSdkClock();
    SetJavaSideReady(true);
    engine::ReplaySession::Happened(kDesktopJavaConnected);
}

engine::StartStatus StartDesktopJava(const JavaOptions& options) {
    engine::StartStatus launched = DesktopJavaLaunch(options).Run();
    if (launched) ConnectDesktopJava();
    return launched;
}
