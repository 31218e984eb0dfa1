// The game's configuration as it loads: every section into its fields, and each kind of fault in
// the file refused with the message a packager reads.
#include "flavour/game_config.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/config.h"
#include "platform/log.h"
#include "tests/support/temp_dir.h"

namespace {

using nlohmann::json;

// Parse gets its text directly, so this name serves only to label the messages.
const std::string kFile = "game.json";

// Parsed once, on the first call, and handed out as const so that no test can alter the base the
// others start from.
const json& Shipped() {
    static const json shipped = json::parse(*engine::Assets::ReadText("config/game.json"));
    return shipped;
}

// The shipped file with one member set, or taken out where `value` is nothing.
std::string Edited(const std::string& pointer, const std::optional<json>& value) {
    // A copy, so an edit in one case never leaks into the next.
    json edited = Shipped();
    const json::json_pointer member(pointer);
    if (value) {
        // Replaces the member. A JSON null given as the value lands here too and is written as
        // null, which is a different fault from the member being absent.
        edited[member] = *value;
    } else {
        // Erasing goes through the parent: "/playerPrefs/salt" drops "salt" from the object at
        // "/playerPrefs". For "/playerPrefs" the parent is the empty pointer, which means the
        // whole document.
        edited[member.parent_pointer()].erase(member.back());
    }
    return edited.dump(2);
}

// The errors logged meanwhile.
class LoggedErrors {
  public:
    // The sink captures this, so the object has to stay where it was made until its destructor
    // takes the sink out. It must be made before the call whose errors are wanted.
    LoggedErrors() {
        engine::Log::SetQuiet(true);
        sink_ = engine::Log::AddSink([this](engine::Log::Level level, std::string_view text) {
            // The text arrives as a view, so it is copied into a string of its own. Other levels
            // are dropped, so an ordinary message does not upset a test that expects no errors.
            if (level == engine::Log::Level::Error) lines.emplace_back(text);
        });
    }
    // The body runs before the members are destroyed, so the sink is gone before the list it
    // writes to.
    ~LoggedErrors() {
        engine::Log::RemoveSink(sink_);
        engine::Log::SetQuiet(false);
    }
    std::vector<std::string> lines;

  private:
    // The handle from AddSink, kept because RemoveSink needs it.
    int sink_ = 0;
};

// Turns the outcome into one string to compare. Only ConfigError is caught, so a fault reported by
// another exception type escapes and fails the test.
std::string RefusalOf(const std::string& text) {
    try {
        GameConfig::Parse(text, kFile);
    } catch (const engine::ConfigError& fault) {
        return fault.what();
    }
    // Matches none of the expected messages, so a fault that slips through shows up in the
    // comparison as this word.
    return "accepted";
}

TEST(GameConfigTest, ReadsEverySectionIntoItsFields) {
    LoggedErrors errors;
    // The salt is replaced by bytes whose place can be told from their value: digits 3 and 4,
    // "01", are byte 1, and digits 25 and 26, "FF", are byte 12. The mix of "0a" and "FF" also
    // shows that both letter cases are read.
    const GameConfig config = GameConfig::Parse(
        Edited("/playerPrefs/derivationSalt", "000102030405060708090a0bFF"), kFile);
    EXPECT_EQ(config.playerPrefs.salt, 575885525);
    EXPECT_EQ(config.playerPrefs.derivationSalt[1], 0x01);
    EXPECT_EQ(config.playerPrefs.derivationSalt[12], 0xff);
    // From here on the values are those of the shipped config/game.json, so a change to one of
    // them there has to be made here too.
    EXPECT_EQ(config.version.flavour, "xiaomi");
    EXPECT_FALSE(config.version.test);
    EXPECT_EQ(config.desktopSdk.initDelaySeconds, 0.5);
    EXPECT_EQ(config.desktopSdk.loginDelaySeconds, 1.0);
    EXPECT_EQ(config.desktopSdk.advertLoadSeconds, 3.0);
    EXPECT_EQ(config.desktopSdk.rewardedVideoSeconds, 2.0);
    EXPECT_EQ(config.desktopSdk.rewardResultDelaySeconds, 0.1);
    EXPECT_EQ(config.javaVm.options.size(), 7u);
    EXPECT_EQ(config.javaVm.options.front(), "-Xms4m");
    EXPECT_EQ(config.javaVm.classDataArchive, "java/pipeball.jsa");
    EXPECT_FLOAT_EQ(config.advertPacing.interstitialDelaySeconds, 1.0f);
    EXPECT_EQ(config.advertPacing.splashIntervalSeconds, 10);
    EXPECT_EQ(config.store.androidPackageID, "games.pipeball");
    EXPECT_EQ(config.look.bloom, BloomChoice::Automatic);
    EXPECT_EQ(config.compliance.contactEmail, "support@telmiro.example.com");
    EXPECT_TRUE(errors.lines.empty());
}

// One edit of the shipped file and the refusal it must bring. As the rest of the file stays valid,
// the message can only come from that edit.
struct Fault {
    std::string pointer;        // the member edited
    std::optional<json> value;  // nothing: taken out
    std::string message;        // after "the game configuration game.json"
};

TEST(GameConfigTest, AFaultyMemberIsRefusedNamingTheFileTheMemberAndTheFault) {
    // Some rows sit on an edge. 4294967296 is 2^32, which would become 0 if cut to 32 bits, yet
    // the message must show it whole. The salt starting with "+" has the right length, 26
    // characters, so only a check of each digit refuses it. An advert load time of 3600 is already
    // too long, while the splash interval's range includes 3600. In braces, json{""} is a list
    // holding one empty text, not a text.
    const std::vector<Fault> faults = {
        {"/playerPrefs", std::nullopt, " lacks \"playerPrefs\""},
        {"/playerPrefs", 5, ": \"playerPrefs\" must be an object, not 5"},
        {"/playerPrefs/salt", std::nullopt, " lacks \"playerPrefs.salt\""},
        {"/playerPrefs/salt", "42", ": \"playerPrefs.salt\" must be a whole number, not \"42\""},
        {"/playerPrefs/salt", 1.5, ": \"playerPrefs.salt\" must be a whole number, not 1.5"},
        {"/playerPrefs/salt", 0, ": \"playerPrefs.salt\" must be from 1 to 2147483647, not 0"},
        {"/playerPrefs/salt", 4294967296,
         ": \"playerPrefs.salt\" must be from 1 to 2147483647, not 4294967296"},
        {"/playerPrefs/derivationSalt", std::nullopt, " lacks \"playerPrefs.derivationSalt\""},
        {"/playerPrefs/derivationSalt", 7,
         ": \"playerPrefs.derivationSalt\" must be a text, not 7"},
        {"/playerPrefs/derivationSalt", "0001",
         ": \"playerPrefs.derivationSalt\" must be 26 hexadecimal digits (13 bytes), not \"0001\""},
        {"/playerPrefs/derivationSalt", "000102030405060708090a0bzz",
         ": \"playerPrefs.derivationSalt\" must be 26 hexadecimal digits (13 bytes), not "
         "\"000102030405060708090a0bzz\""},
        {"/playerPrefs/derivationSalt", "+00102030405060708090a0b0c",
         ": \"playerPrefs.derivationSalt\" must be 26 hexadecimal digits (13 bytes), not "
         "\"+00102030405060708090a0b0c\""},
        {"/version/flavour", std::nullopt, " lacks \"version.flavour\""},
        {"/version/flavour", 3, ": \"version.flavour\" must be a text, not 3"},
        {"/version/test", "no", ": \"version.test\" must be true or false, not \"no\""},
        {"/desktopSdk", std::nullopt, " lacks \"desktopSdk\""},
        {"/desktopSdk/rewardedVideoSeconds", std::nullopt,
         " lacks \"desktopSdk.rewardedVideoSeconds\""},
        {"/desktopSdk/loginDelaySeconds", "1",
         ": \"desktopSdk.loginDelaySeconds\" must be a number, not \"1\""},
        {"/desktopSdk/advertLoadSeconds", -1,
         ": \"desktopSdk.advertLoadSeconds\" must be a number at least 0 and below 3600, not -1"},
        {"/desktopSdk/advertLoadSeconds", 3600,
         ": \"desktopSdk.advertLoadSeconds\" must be a number at least 0 and below 3600, not "
         "3600"},
        {"/javaVm", std::nullopt, " lacks \"javaVm\""},
        {"/javaVm/options", std::nullopt, " lacks \"javaVm.options\""},
        {"/javaVm/options", "-Xmx24m",
         ": \"javaVm.options\" must be a list of texts, not \"-Xmx24m\""},
        {"/javaVm/options", json{"-Xmx24m", 24},
         ": \"javaVm.options\" must be a list of texts, not [\"-Xmx24m\",24]"},
        {"/javaVm/options", json{""},
         ": \"javaVm.options\" must be a list of JVM options, not [\"\"]"},
        {"/javaVm/classDataArchive", 7, ": \"javaVm.classDataArchive\" must be a text, not 7"},
        {"/javaVm/classDataArchive", "",
         ": \"javaVm.classDataArchive\" must be a file name, not \"\""},
        {"/advertPacing/interstitialDelaySeconds", std::nullopt,
         " lacks \"advertPacing.interstitialDelaySeconds\""},
        {"/advertPacing/interstitialDelaySeconds", "1",
         ": \"advertPacing.interstitialDelaySeconds\" must be a number, not \"1\""},
        {"/advertPacing/splashIntervalSeconds", 10.5,
         ": \"advertPacing.splashIntervalSeconds\" must be a whole number, not 10.5"},
        {"/advertPacing/splashIntervalSeconds", -1,
         ": \"advertPacing.splashIntervalSeconds\" must be from 0 to 3600, not -1"},
        {"/store", std::nullopt, " lacks \"store\""},
        {"/store/androidPackageID", std::nullopt, " lacks \"store.androidPackageID\""},
        {"/store/androidPackageID", nullptr,
         ": \"store.androidPackageID\" must be a text, not null"},
        {"/store/androidPackageID", 7, ": \"store.androidPackageID\" must be a text, not 7"},
    };
    for (const Fault& fault : faults) {
        const std::string text = Edited(fault.pointer, fault.value);
        // EXPECT lets the remaining rows run after a mismatch, and the edited file is printed with
        // it.
        EXPECT_EQ(RefusalOf(text), "the game configuration game.json" + fault.message) << text;
    }
}

// Only a package name reaches the store's address: no query, path or scheme of its own.
TEST(GameConfigTest, TheStoreTakesNothingButAnAndroidPackageName) {
    // Each breaks the form in its own way: empty, no dot, a query, a path, a space, a leading
    // digit, a whole address.
    for (const char* id : {"", "pipeball", "games.pipeball&hl=en", "games.pipeball/../x",
                           "games. pipeball", "1games.pipeball", "https://example.com/x.y"}) {
        // Dumping the id as JSON gives it the quotes, and any escapes, that the message puts
        // around the value.
        EXPECT_EQ(RefusalOf(Edited("/store/androidPackageID", id)),
                  "the game configuration game.json: \"store.androidPackageID\" must be an "
                  "Android package name, not " +
                      json(id).dump());
    }
    // The accepted case keeps the check from passing by refusing everything: a digit, an
    // underscore and a capital are fine inside a name.
    EXPECT_EQ(GameConfig::Parse(Edited("/store/androidPackageID", "com.example_2.Game"), kFile)
                  .store.androidPackageID,
              "com.example_2.Game");
}

TEST(GameConfigTest, AFileThatIsNoConfigurationIsRefusedNamingIt) {
    // Valid JSON, but a list at the top, so it gets a message of its own and not the one for
    // malformed text.
    EXPECT_EQ(RefusalOf("[]"), "the game configuration game.json is not a JSON object");
    // Finding the prefix at position 0 is a starts-with test. What follows it is left open, so the
    // wording of the parse error is not pinned.
    EXPECT_EQ(
        RefusalOf("{\"playerPrefs\": ").rfind("the game configuration game.json is malformed: ", 0),
        0u);
    TempDir dir;
    // The folder in between is never created, so the read fails whatever else the temporary folder
    // holds.
    const std::filesystem::path missing = dir.Path() / "no-such-dir" / "game.json";
    try {
        GameConfig::Read(missing);
        // Without this line a Read that returned normally would let the test pass.
        ADD_FAILURE() << "read a missing file";
    } catch (const engine::ConfigError& fault) {
        EXPECT_EQ(std::string(fault.what()),
                  "cannot read the game configuration " + missing.string());
    }
}

TEST(GameConfigTest, AFaultShowsALongValueCutShort) {
    // One hundred sevens in a list come to 201 characters of compact JSON: 100 digits, 99 commas
    // and 2 brackets. The whole value could not fit under the limit of 200 checked below, so
    // passing proves it was cut.
    const std::string message =
        RefusalOf(Edited("/version/flavour", json(std::vector<int>(100, 7))));
    EXPECT_EQ(
        message.rfind(
            "the game configuration game.json: \"version.flavour\" must be a text, not [7,7,", 0),
        0u);
    EXPECT_LT(message.size(), 200u);
}

// An edit that must not stop the load, with the one error it may log.
struct Forgiven {
    std::string pointer;
    std::optional<json> value;
    std::string logged;  // empty: nothing
};

TEST(GameConfigTest, ALookOrContactFaultIsLoggedAndTheGameGoesOnAsByDefault) {
    // A missing "look" is silent, while a missing "compliance" is logged. The logged text states
    // both the fault and what the game does instead.
    const std::vector<Forgiven> cases = {
        {"/look", std::nullopt, ""},
        {"/look", json::object(), ""},
        {"/look/bloom", "bright",
         "the game configuration game.json: \"look.bloom\" must be \"auto\", \"on\" or \"off\", "
         "not \"bright\"; bloom is auto"},
        {"/look/bloom", true,
         "the game configuration game.json: \"look.bloom\" must be \"auto\", \"on\" or \"off\", "
         "not true; bloom is auto"},
        {"/look", "on",
         "the game configuration game.json: \"look\" must be an object, not \"on\"; bloom is "
         "auto"},
        {"/compliance", std::nullopt,
         "the game configuration game.json lacks \"compliance\"; the e-mail panel shows no "
         "address"},
        {"/compliance/contactEmail", 5,
         "the game configuration game.json: \"compliance.contactEmail\" must be a text, not 5; "
         "the e-mail panel shows no address"},
    };
    for (const Forgiven& c : cases) {
        const std::string text = Edited(c.pointer, c.value);
        // Made anew for each row, so the list holds the errors of this parse alone.
        LoggedErrors errors;
        const GameConfig config = GameConfig::Parse(text, kFile);
        EXPECT_EQ(config.look.bloom, BloomChoice::Automatic) << text;
        // Comparing whole lists fails on an extra error as well as on a missing one.
        EXPECT_EQ(errors.lines, c.logged.empty() ? std::vector<std::string>{}
                                                 : std::vector<std::string>{c.logged})
            << text;
    }
    // These lines are not checked. The object is here to keep the log quiet.
    LoggedErrors errors;
    EXPECT_EQ(GameConfig::Parse(Edited("/look/bloom", "on"), kFile).look.bloom, BloomChoice::On);
    EXPECT_EQ(GameConfig::Parse(Edited("/look/bloom", "off"), kFile).look.bloom, BloomChoice::Off);
    EXPECT_EQ(GameConfig::Parse(Edited("/compliance", std::nullopt), kFile).compliance.contactEmail,
              "");
}

// A recorded replay holds the digest of these contents: they are the document's compact JSON,
// whatever the layout, with --flavour written into it.
TEST(GameConfigTest, TheContentsAreTheSameForTheSameSettings) {
    LoggedErrors errors;
    // Indented by four here and compact two lines below: both must give the same contents. The
    // name "other.json" shows that the file's name has no part in them either.
    const GameConfig shipped = GameConfig::Parse(Shipped().dump(4), kFile);
    EXPECT_EQ(shipped.contents, Shipped().dump());
    EXPECT_EQ(GameConfig::Parse(Shipped().dump(), "other.json").contents, shipped.contents);

    const GameConfig oppo = GameConfig::Parse(Shipped().dump(), kFile, {.flavour = "oppo"});
    EXPECT_EQ(oppo.version.flavour, "oppo");
    // Edited returns indented text, so it is parsed and dumped again to reach the compact form.
    // The override must give exactly what editing the member in the file would.
    EXPECT_EQ(oppo.contents, json::parse(Edited("/version/flavour", "oppo")).dump());
}

TEST(GameConfigTest, IsInUseFromItsLoadUntilForgotten) {
    // The configuration in use is shared by the whole process, so one loaded by an earlier test
    // has to go first.
    GameConfig::Forget();
    EXPECT_THROW(GameConfig::Current(), engine::ConfigError);
    LoggedErrors errors;
    const GameConfig& loaded = GameConfig::LoadShipped();
    // Equal addresses show that Current hands out the loaded object itself and not a copy.
    EXPECT_EQ(&GameConfig::Current(), &loaded);
    EXPECT_EQ(loaded.version.flavour, "xiaomi");
    GameConfig::Forget();
    EXPECT_THROW(GameConfig::Current(), engine::ConfigError);
}

}  // namespace
