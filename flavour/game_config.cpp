/*
 * Turns the game's configuration text into one checked GameConfig and keeps the one in use for the
 * whole process. Parse and Read both end in ReadAll, which applies the overrides and then reads
 * section by section. A fault in most sections reaches the caller as an exception, while the look
 * and compliance sections fall back to defaults. Use fills a single slot that Current reads and an
 * engine reset empties, so a configuration has to be loaded again after each reset.
 */
#include "flavour/game_config.h"

#include <charconv>
#include <limits>
#include <regex>
#include <utility>

#include "platform/assets.h"
#include "platform/config.h"
#include "platform/log.h"
#include "platform/process_state.h"

namespace {

using engine::ConfigObject;

// Every delay is under an hour (the desktop SDK's Java side takes no longer one), and so is the
// time between two splash adverts.
constexpr double kDelaysBelow = 3600;
constexpr int kLongestSplashInterval = 3600;

GameConfig::PlayerPrefs ReadPlayerPrefs(const ConfigObject& top) {
    const ConfigObject section = top.Object("playerPrefs");
    GameConfig::PlayerPrefs prefs;
    // The range ends at int's own maximum, so the cast cannot lose digits; zero and negative salts
    // lie outside it.
    prefs.salt = static_cast<int>(section.Integer("salt", 1, std::numeric_limits<int>::max()));
    auto derivationSalt =
        GameConfig::PlayerPrefs::DerivationSaltFromHex(section.Text("derivationSalt"));
    // The dereference on the next line relies on Refuse not returning.
    if (!derivationSalt) section.Refuse("derivationSalt", "26 hexadecimal digits (13 bytes)");
    prefs.derivationSalt = *derivationSalt;
    return prefs;
}

GameConfig::Version ReadVersion(const ConfigObject& top) {
    const ConfigObject section = top.Object("version");
    return {.flavour = section.Text("flavour"), .test = section.Flag("test")};
}

GameConfig::DesktopSdk ReadDesktopSdk(const ConfigObject& top) {
    const ConfigObject section = top.Object("desktopSdk");
    auto seconds = [&section](std::string_view name) {
        return section.Number(name, 0, kDelaysBelow);
    };
    return {.initDelaySeconds = seconds("initDelaySeconds"),
            .loginDelaySeconds = seconds("loginDelaySeconds"),
            .advertLoadSeconds = seconds("advertLoadSeconds"),
            .rewardedVideoSeconds = seconds("rewardedVideoSeconds"),
            .rewardResultDelaySeconds = seconds("rewardResultDelaySeconds")};
}

GameConfig::JavaVm ReadJavaVm(const ConfigObject& top) {
    const ConfigObject section = top.Object("javaVm");
    GameConfig::JavaVm vm{.options = section.Texts("options"), .classDataArchive = {}};
    for (const std::string& option : vm.options) {
        if (option.empty()) section.Refuse("options", "a list of JVM options");
    }
    // Optional: when absent, the name stays empty, which stands for no archive. A name that is
    // present but empty is therefore refused, so that the two cases stay distinct.
    if (section.Has("classDataArchive")) {
        vm.classDataArchive = section.Text("classDataArchive");
        if (vm.classDataArchive.empty()) section.Refuse("classDataArchive", "a file name");
    }
    return vm;
}

GameConfig::AdvertPacing ReadAdvertPacing(const ConfigObject& top) {
    const ConfigObject section = top.Object("advertPacing");
    return {.interstitialDelaySeconds =
                static_cast<float>(section.Number("interstitialDelaySeconds", 0, kDelaysBelow)),
            .splashIntervalSeconds = static_cast<int>(
                section.Integer("splashIntervalSeconds", 0, kLongestSplashInterval))};
}

// Dot-separated parts of letters, digits and underscores, each starting with a letter: nothing
// that could carry a query or a path of its own into the store's address.
bool IsAndroidPackageName(const std::string& text) {
    // Needs at least two parts: "com.example.game_2" passes, while "game" and "com.2game" do not.
    // regex_match tests the whole text, so "com.example?x=1" fails too. Being static, the pattern
    // is compiled once.
    static const std::regex kPackage(R"([A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+)");
    return std::regex_match(text, kPackage);
}

GameConfig::Store ReadStore(const ConfigObject& top) {
    const ConfigObject section = top.Object("store");
    GameConfig::Store store{.androidPackageID = section.Text("androidPackageID")};
    if (!IsAndroidPackageName(store.androidPackageID)) {
        section.Refuse("androidPackageID", "an Android package name");
    }
    return store;
}

// A forgiving section: with a fault in it, logged with what the game does instead, the game runs
// as it would by default.
template <typename Section, typename Read>
Section Forgiving(const ConfigObject& top, std::string_view instead, Read read) {
    // Only a ConfigError is forgiven; any other exception passes through. The whole section falls
    // back to its defaults, including fields that were read without fault before the bad one.
    try {
        return read(top);
    } catch (const engine::ConfigError& fault) {
        engine::Log::Error(std::string(fault.what()) + "; " + std::string(instead));
        return Section{};
    }
}

// Without a choice the GPU decides.
GameConfig::Look ReadLook(const ConfigObject& top) {
    // Leaving out the section or its bloom entry is no fault: the Has checks return the default
    // before anything can be logged. A bad value is what reaches the catch in Forgiving.
    return Forgiving<GameConfig::Look>(top, "bloom is auto", [](const ConfigObject& settings) {
        if (!settings.Has("look")) return GameConfig::Look{};
        const ConfigObject look = settings.Object("look");
        if (!look.Has("bloom")) return GameConfig::Look{};
        return GameConfig::Look{
            .bloom = static_cast<BloomChoice>(look.Choice("bloom", kBloomChoiceNames))};
    });
}

GameConfig::Compliance ReadCompliance(const ConfigObject& top) {
    return Forgiving<GameConfig::Compliance>(
        top, "the e-mail panel shows no address", [](const ConfigObject& settings) {
            return GameConfig::Compliance{.contactEmail =
                                              settings.Object("compliance").Text("contactEmail")};
        });
}

GameConfig ReadAll(engine::ConfigFile file, const GameConfig::Overrides& overrides) {
    // The file is taken by value, so the override changes this copy alone. It has to come before
    // Top and CanonicalText for both the version section and contents to show the overridden
    // flavour. An empty override keeps the file's own.
    if (!overrides.flavour.empty()) file.SetText("version", "flavour", overrides.flavour);
    const ConfigObject top = file.Top();
    // The initialisers run in the order written, so with faults in both playerPrefs and store, the
    // one in playerPrefs is reported.
    return {.playerPrefs = ReadPlayerPrefs(top),
            .version = ReadVersion(top),
            .desktopSdk = ReadDesktopSdk(top),
            .javaVm = ReadJavaVm(top),
            .advertPacing = ReadAdvertPacing(top),
            .store = ReadStore(top),
            .look = ReadLook(top),
            .compliance = ReadCompliance(top),
            .contents = file.CanonicalText()};
}

// A static inside a function is built on first use, so the slot is ready even for code that runs
// during static initialisation.
std::optional<GameConfig>& InUse() {
    static std::optional<GameConfig> config;
    return config;
}

// Registers the clearing at program start, before main, so no caller has to set it up.
const engine::ProcessState::Registration kReset{engine::ProcessState::Stage::Engine,
                                                [] { GameConfig::Forget(); }};

}  // namespace

std::optional<GameConfig::PlayerPrefs::DerivationSalt>
GameConfig::PlayerPrefs::DerivationSaltFromHex(std::string_view hex) {
    DerivationSalt bytes{};
    // Two digits a byte, so 13 bytes need exactly 26 characters; the check also keeps the loop's
    // pointers inside hex.
    if (hex.size() != 2 * bytes.size()) return std::nullopt;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = hex.data() + 2 * i;
        auto [end, error] = std::from_chars(digits, digits + 2, bytes[i], 16);
        // from_chars stops without an error at the first character that is no digit: "1g" yields 1
        // with end one short. Comparing end catches that, while error catches a pair such as "g1".
        // A good pair such as "e3" gives the byte 0xe3.
        if (error != std::errc() || end != digits + 2) return std::nullopt;
    }
    return bytes;
}

// Like Read, this leaves the configuration in use alone until its result is passed to Use.
GameConfig GameConfig::Parse(std::string_view text, std::string fileName,
                             const Overrides& overrides) {
    return ReadAll(engine::ConfigFile::Parse(text, std::move(fileName)), overrides);
}

GameConfig GameConfig::Read(const std::filesystem::path& file, const Overrides& overrides) {
    return ReadAll(engine::ConfigFile::Read(file), overrides);
}

const GameConfig& GameConfig::Use(GameConfig config) {
    // Destroys the earlier configuration, so pointers into its strings or lists must not be kept
    // across a second Use or a Forget.
    return InUse().emplace(std::move(config));
}

const GameConfig& GameConfig::LoadShipped(const Overrides& overrides) {
    // Read finishes before Use starts, so if it throws, the configuration already in use stays in
    // place.
    return Use(Read(engine::Assets::Path("config/game.json"), overrides));
}

const GameConfig& GameConfig::Current() {
    // Throws rather than handing out defaults, so a read that comes before loading or after a
    // reset shows up at once.
    if (!InUse()) throw engine::ConfigError("no game configuration has been loaded");
    return *InUse();
}

void GameConfig::Forget() {
    InUse().reset();
}
