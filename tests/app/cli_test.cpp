/*
 * Runs the built game as a separate process and judges it from outside, by exit status, output and
 * the files it leaves. The cases fix the meaning of the statuses: 2 for a command line or script
 * that can't be accepted, 1 for a run or command that failed, 0 for success, warnings included.
 * Most runs go through the fixture's Headless, which supplies a temporary data directory and a
 * fixed seed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "tests/app/run_binary.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class CliTest : public ::testing::Test {
  protected:
    BinaryResult Headless(std::vector<std::string> args) {
        // The common options go in front, so a test passes only what it is about.
        args.insert(args.begin(),
                    {"--headless", "--data-dir", data.Path().string(), "--seed", "1"});
        return RunBinary(args);
    }
    // Scripts and other inputs live in a directory of their own, so that a test can count what is
    // in the data directory. GoogleTest builds a new fixture for each test, so neither directory
    // carries anything over.
    TempDir data;
    TempDir files;
};

TEST_F(CliTest, WrongOptionsExitTwoNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        // Text the error output must contain: the option at fault or, where several are given, the
        // reason for the refusal.
        std::string named;
    };
    for (const Case& c : std::vector<Case>{
             {{"--nonsense"}, "--nonsense"},
             {{"--headless", "--seconds", "abc"}, "--seconds"},
             {{"--headless", "--seconds", "-1"}, "--seconds"},
             {{"--seed"}, "--seed"},
             {{"--window", "big"}, "--window"},
             {{"stray"}, "stray"},
             {{"--headless", "--data-dir", ""}, "--data-dir"},
             {{"--headless", "--script", ""}, "--script"},
             {{"--headless", "--data-dir", data.Path().string(), "--script", files.Path().string()},
              "is a directory"},
             {{"--data-dir", data.Path().string(), "prefs", "get-int", ""}, "key"},
             {{"--data-dir", data.Path().string(), "prefs", "set-int", "", "1"}, "key"},
             {{"--headless", "--data-dir", data.Path().string(), "--seconds", "1e308"},
              "at most 86400"},
             {{"--headless", "--data-dir", data.Path().string(), "--seed", "-1"},
              "a whole number from 0 to 4294967295"}}) {
        // These runs bypass Headless, as its added options would hide cases such as a lone
        // "--seed". The limits are probed too: 1e308 is a valid finite number but far above 86400
        // seconds, and -1 lies just below the seed's range of 0 to 4294967295, the largest 32-bit
        // unsigned value.
        BinaryResult result = RunBinary(c.args);
        EXPECT_EQ(result.status, 2) << c.named;
        EXPECT_TRUE(Contains(result.err, c.named)) << result.err;
    }
}

TEST_F(CliTest, VersionAndHelpPrintToStandardOutputAndExitZero) {
    BinaryResult version = RunBinary({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version, then which build: the commit (when built from a checkout) and configuration.
    EXPECT_TRUE(std::regex_match(version.out,
                                 std::regex("pipeball [0-9]+\\.[0-9]+\\.[0-9]+ \\(([^ ,()]+, )?" +
                                            std::string(PIPEBALL_BUILD_TYPE) + "(, [^)]+)?\\)\n")))
        << version.out;

    BinaryResult help = RunBinary({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: pipeball")) << help.out;
    // Every option and prefs command the README teaches players is explained by --help too.
    const std::string readme = ReadFile(PIPEBALL_README);
    // The section runs from its heading to the next second-level heading. If it is the last one,
    // the second find gives npos, the length comes out larger than what remains, and substr stops
    // at the end of the text.
    const std::size_t playing = readme.find("## Playing");
    ASSERT_NE(playing, std::string::npos);
    const std::string taughtText =
        readme.substr(playing, readme.find("\n## ", playing + 1) - playing);
    std::set<std::string> taught;
    // At least two characters must follow the dashes, and the first must be a letter, so a
    // Markdown rule such as "---" doesn't count as an option. The set drops repeated mentions.
    const std::regex option("--[a-z][a-z-]+");
    for (std::sregex_iterator it(taughtText.begin(), taughtText.end(), option), end; it != end;
         ++it) {
        taught.insert(it->str());
    }
    for (const char* command :
         {"dump", "get-int", "get-string", "set-int", "set-string", "raw-get", "raw-set"}) {
        // The spaces around the name demand an indented entry of its own; a mention inside a
        // sentence, with a single space before it, would not do.
        taught.insert(std::string("  ") + command + " ");
    }
    for (const std::string& name : taught) {
        EXPECT_TRUE(Contains(help.out, name)) << name << " is missing from --help";
    }
}

TEST_F(CliTest, AUsageErrorPointsAtTheHelp) {
    // The option is a plain switch, so even a value that agrees with it is an error.
    BinaryResult result = RunBinary({"--headless=yes"});
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(Contains(result.err, "pipeball: option --headless takes no value")) << result.err;
    EXPECT_TRUE(Contains(result.err, "Try 'pipeball --help'")) << result.err;
    // Usage errors leave standard output empty, so a caller that reads it never takes an error for
    // a result.
    EXPECT_TRUE(result.out.empty());
}

TEST_F(CliTest, ABadScriptLineExitsTwoNamingTheLine) {
    // The times cover each way to be wrong: not a number, negative, infinite, not-a-number, and
    // just past the limit of 86400. The last line holds a NUL character; the explicit length keeps
    // it and the text behind it, where a plain C string would end at "cut".
    for (const std::string& bad : std::vector<std::string>{
             "at 1.0 fly away", "at soon dump", "at 1 key up down", "at 1 pointer down 0.5",
             "at 1 screenshot x.png", "at 1e308 dump", "at inf dump", "at nan dump", "at -1 dump",
             "at 86400.5 dump", std::string("at 1 expect-log cut\0short", 24)}) {
        // A comment and a valid command come first, so the bad line is the third. The reported
        // number must therefore count comment lines as well.
        auto script =
            files.Write("bad.txt", std::string("# a comment\nat 0.5 dump\n") + bad + "\n");
        BinaryResult result = Headless({"--script", script.string()});
        EXPECT_EQ(result.status, 2) << bad;
        EXPECT_TRUE(Contains(result.err, "script line 3")) << bad << ": " << result.err;
    }
}

// What the game is told to read or append to must be a regular file: a fifo or a device would
// have it wait, or read, for ever before its first frame.
TEST_F(CliTest, AScriptOrLogFileThatIsNoRegularFileIsRefusedAtOnce) {
    const fs::path fifo = files.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The link leads to a file with known content, so the end of the test can tell whether the
    // refused run wrote through it.
    const fs::path precious = files.Write("precious", "kept");
    const fs::path link = files.Path() / "link";
    fs::create_symlink(precious, link);
    // 2 << 20 is 2,097,152 bytes, twice the 1 MiB limit. The text is one long comment, so only its
    // size can be the reason for refusal.
    const fs::path huge = files.Write("huge", std::string(2 << 20, '#'));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string said;
    };
    // A bad script is a usage error and exits 2, while a log file that can't be used exits 1.
    for (const Case& c :
         std::vector<Case>{{{"--script", "/dev/zero"}, 2, "/dev/zero is not a regular file"},
                           {{"--script", fifo.string()}, 2, "fifo is not a regular file"},
                           {{"--script", huge.string()}, 2, "huge is larger than 1 MiB"},
                           {{"--log-file", fifo.string()}, 1, "it is not a regular file"},
                           {{"--log-file", link.string()}, 1, "it is a symbolic link"}}) {
        BinaryResult result = Headless(c.args);
        EXPECT_EQ(result.status, c.status) << c.said;
        EXPECT_TRUE(Contains(result.err, c.said)) << result.err;
    }
    EXPECT_EQ(ReadFile(precious), "kept");
}

// A run whose saves all failed (a full disk) lost what was played: it must not end as a success.
TEST_F(CliTest, ARunWhoseEverySaveFailedSaysSoAndExitsOne) {
    // A file size limit of 0 makes writes to regular files fail. Such a write also raises XFSZ,
    // which would kill the game, so the signal is ignored, and that survives exec. Output goes
    // through a pipe, which the limit doesn't touch, to a cat outside the limited subshell. With
    // pipefail the pipeline reports the game's failure instead of cat's success.
    const std::string noFileGrows =
        "set -o pipefail; (ulimit -f 0; trap '' XFSZ; exec \"$0\" \"$@\") 2>&1 | cat";
    // With bash -c, the first argument after the command text becomes $0, here the game's binary,
    // and the rest become "$@".
    BinaryResult result =
        RunProgram("/bin/bash", {"-c", noFileGrows, PIPEBALL_BINARY, "--headless", "--seconds", "1",
                                 "--data-dir", data.Path().string()});
    EXPECT_EQ(result.status, 1) << result.out;
    // The shell merged both streams, so the error message is found in out, not err.
    EXPECT_TRUE(Contains(result.out, "no save of this session reached")) << result.out;
}

TEST_F(CliTest, AHeadlessRunEndsCleanlyAndDumpsItsState) {
    auto script = files.Write("dump.txt", "at 1.0 dump   # the state one second in\n");
    BinaryResult result = Headless({"--seconds", "2", "--script", script.string()});
    ASSERT_EQ(result.status, 0) << result.err;
    // The dump is one line of JSON and the first line printed; whatever follows is cut off before
    // parsing.
    auto dump = nlohmann::json::parse(result.out.substr(0, result.out.find('\n')));
    EXPECT_NEAR(dump["time"].get<double>(), 1.0, 0.02);
    EXPECT_GT(dump["objects"].get<int>(), 0);
}

TEST_F(CliTest, ExpectLogFailsTheRunWhenTheTextNeverAppeared) {
    auto script = files.Write("expect.txt", "at 0.5 expect-log no such line was ever logged\n");
    BinaryResult result = Headless({"--script", script.string()});
    // The script is well formed, so the unmet expectation counts as a failed run, 1, and not as a
    // usage error, 2.
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(Contains(result.err, "script line 1")) << result.err;
}

TEST_F(CliTest, ADamagedSettingsFileIsKeptAsideAndTheGameStillStarts) {
    // The text is cut short inside an object, so it can't be parsed as JSON.
    data.Write("settings.json", "{ this is not json");
    BinaryResult result = Headless({"--seconds", "1"});
    ASSERT_EQ(result.status, 0) << result.err;
    bool keptAside = false;
    for (auto& entry : std::filesystem::directory_iterator(data.Path())) {
        std::string name = entry.path().filename().string();
        // Only the start of the name is fixed; whatever follows it, the report must give the name
        // in full.
        if (name.starts_with("settings.json.damaged")) {
            keptAside = true;
            EXPECT_TRUE(Contains(result.err, name)) << "the report names the kept file";
        }
    }
    EXPECT_TRUE(keptAside);
}

// A reader of the store changes nothing: it names the damage and fails, and the next game is
// the one that keeps the damaged file aside.
TEST_F(CliTest, PrefsReadsNameADamagedStoreAndLeaveItWhereItIs) {
    data.Write("settings.json", "{ this is not json");
    for (const char* command : {"dump", "get-int", "raw-get"}) {
        std::vector<std::string> args = {"--data-dir", data.Path().string(), "prefs", command};
        // dump takes no key, while the other two need one to get as far as reading the store.
        if (std::string(command) != "dump") args.push_back("best_score");
        BinaryResult result = RunBinary(args);
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_TRUE(Contains(result.err, "settings.json\" is damaged")) << result.err;
        // One entry means the damaged file is still alone: no copy was set aside and no new store
        // was written.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()),
                                std::filesystem::directory_iterator()),
                  1)
            << command;
    }
}

TEST_F(CliTest, AMissingJavaClassPathEntryIsAWarningAndTheRunGoesOn) {
    // The path lies in an existing directory but names a file that was never created.
    const std::string missing = (files.Path() / "no-such.jar").string();
    BinaryResult result = Headless({"--seconds", "1", "--java-classpath", missing});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(Contains(result.err, "\"" + missing + "\" does not exist")) << result.err;
}

}  // namespace
