/*
 * Records a small run with ReplayWriter, parses the bytes and compares what comes out with what
 * went in. SmallRun supplies the bytes for every test: the first reads them back through the
 * Frames and Answers readers, the others cut, extend or replace them and expect Unreadable. The
 * order of the writer's calls matters, since it decides which frame an event belongs to.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "platform/replay_file.h"

namespace {

using engine::ReplayFile;

// Every frame of a file, as a replay plays them, and the clicks after the last.
struct ReadThrough {
    std::vector<engine::ReplayFrame> frames;
    std::vector<std::string> clicksAfterLastFrame;
};

ReadThrough ReadFrames(const ReplayFile& file) {
    ReadThrough read;
    ReplayFile::Frames reader(file);
    for (engine::ReplayFrame frame; reader.Next(frame);) read.frames.push_back(frame);
    // Asked once Next has returned false, when the reader is past the last frame.
    read.clicksAfterLastFrame = reader.ClicksAfterLastFrame();
    return read;
}

// A small run with every kind of record: frames whose inputs change and stay, a click before a
// frame and one after the last, posted pauses, messages and answers.
std::string SmallRun() {
    engine::ReplayStart start;
    start.version = "1.2.3";
    start.flavour = "oppo";
    // The digest needs more than 32 bits and the seed is above 2147483647, so a field read back
    // too narrow or as signed shows up.
    start.configDigest = 0x0123456789abcdefull;
    start.seed = 4000000000u;
    start.attractMode = true;
    start.screenWidth = 720;
    start.screenHeight = 1280;
    start.store = R"({"entries":{}})";
    start.startNs = 5'000'000'000;
    start.startWallMs = 1.7e12;
    engine::ReplayWriter writer(start);
    engine::ReplayFrame frame;
    frame.timeNs = start.startNs + 16'666'667;
    frame.screenWidth = 720;
    frame.screenHeight = 1280;
    frame.input.lastPlayerActivity = -std::numeric_limits<double>::infinity();
    writer.Frame(frame);
    // A click belongs to the frame written after it: this one reads back in frames[1].
    writer.Click("Canvas/HomePanel/PlayButton");
    // One nanosecond less than the first step, and the third is 40 ms, so a reader that assumed an
    // even step would give wrong times.
    frame.timeNs += 16'666'666;
    frame.input.keys = 0b10;
    frame.input.pointerHeld = true;
    frame.input.pointer = {10.5f, 20.25f};
    frame.input.scroll = 1;
    frame.input.lastPlayerActivity = 5.016666667;
    frame.screenWidth = 800;
    writer.Frame(frame);
    // Posted events and messages belong to the frame written before them, unlike clicks, so these
    // too read back in frames[1].
    writer.Posted({true, false}, true);
    writer.Message({"OrvaneReceive", "recieveMessageFromAndroid", R"({"type":7,"msg":"1"})"});
    writer.Answer({"video ready", true});
    frame.timeNs += 40'000'000;
    // Only the time and the wheel change here; keys, pointer and width must carry over from the
    // frame before.
    frame.input.scroll = 0;
    writer.Frame(frame);
    writer.Click("Canvas/ContinuePanel/Card/ReviveButton");
    // The writer is given up to End, so every record has to be written before this.
    return std::move(writer).End(R"({"score":3})");
}

TEST(ReplayFileTest, ARunReadsBackAsItWasWritten) {
    ReplayFile file = ReplayFile::Parse(SmallRun());
    const ReadThrough read = ReadFrames(file);
    const std::vector<engine::ReplayFrame>& frames = read.frames;
    EXPECT_EQ(file.start.version, "1.2.3");
    EXPECT_EQ(file.start.flavour, "oppo");
    EXPECT_EQ(file.start.configDigest, 0x0123456789abcdefull);
    EXPECT_EQ(file.start.seed, 4000000000u);
    EXPECT_TRUE(file.start.attractMode);
    EXPECT_FALSE(file.start.autoplay);
    EXPECT_EQ(file.start.startWallMs, 1.7e12);
    // An assertion that stops the test, as the lines below index three frames. The count in the
    // file is then compared with the number the reader really gave.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(file.frameCount, 3u);
    EXPECT_EQ(frames[0].timeNs, 5'016'666'667);
    EXPECT_EQ(frames[1].timeNs, 5'033'333'333);
    EXPECT_EQ(frames[2].timeNs, 5'073'333'333);
    EXPECT_TRUE(frames[0].clicks.empty());
    EXPECT_EQ(frames[1].clicks, std::vector<std::string>{"Canvas/HomePanel/PlayButton"});
    // Frame 1 changes these inputs and frame 2 repeats them, so both must read the same.
    for (int i : {1, 2}) {
        const engine::RawInput& input = frames[i].input;
        EXPECT_EQ(input.keys, 0b10);
        EXPECT_TRUE(input.pointerHeld);
        EXPECT_EQ(input.pointer, engine::Vec2(10.5f, 20.25f));
        EXPECT_EQ(input.lastPlayerActivity, 5.016666667);
        EXPECT_EQ(frames[i].screenWidth, 800);
    }
    EXPECT_EQ(frames[1].input.scroll, 1);
    EXPECT_EQ(frames[2].input.scroll, 0) << "the wheel's steps belong to one frame";
    EXPECT_EQ(frames[1].pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(frames[1].quit);
    ASSERT_EQ(frames[1].messages.size(), 1u);
    EXPECT_EQ(frames[1].messages[0].text, R"({"type":7,"msg":"1"})");
    // Answers have a reader of their own, apart from the frames; one was written, so the second
    // Next gives nothing.
    ReplayFile::Answers answers(file);
    std::optional<engine::ReplayAnswer> answer = answers.Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->question, "video ready");
    EXPECT_TRUE(answer->value);
    EXPECT_FALSE(answers.Next());
    EXPECT_EQ(read.clicksAfterLastFrame,
              std::vector<std::string>{"Canvas/ContinuePanel/Card/ReviveButton"});
    EXPECT_EQ(file.finalDump, R"({"score":3})");
}

// A file cut anywhere, or with bytes after its end, is refused with a reason: never half read.
TEST(ReplayFileTest, ACutOrExtendedFileIsRefused) {
    const std::string whole = SmallRun();
    // Tries every shorter length, from the empty file to one byte short of the whole.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(ReplayFile::Parse(whole.substr(0, size)), ReplayFile::Unreadable) << size;
    }
    EXPECT_THROW(ReplayFile::Parse(whole + "x"), ReplayFile::Unreadable);
}

TEST(ReplayFileTest, RefusalsSayWhatIsWrong) {
    const std::string whole = SmallRun();
    const std::string magic = "pipeball replay\n";
    struct Case {
        std::string bytes;
        std::string says;
    };
    // The byte after the magic line is the format. Stepping back 2 from the click's text drops its
    // kind and length bytes, so the cut falls between two records and only the end is missing. Ten
    // 0xff bytes each carry seven bits and say that more follow, 70 bits where 64 fit. The
    // oversized text has no magic line either, so its message shows that the size is checked
    // first.
    const Case cases[] = {
        {"PK\x03\x04 not a replay at all", "not a pipeball replay"},
        {magic + "\x02", "format 2; this build reads format 1"},
        {whole.substr(0, whole.size() - 3), "truncated"},
        {whole.substr(0, whole.find("Canvas/Home") - 2), "its end record is missing"},
        {magic + "\x01" + std::string(10, '\xff'), "a number runs past 64 bits"},
        {std::string(ReplayFile::kMaxBytes + 1, 'x'), "larger than any"},
    };
    for (const Case& c : cases) {
        try {
            ReplayFile::Parse(c.bytes);
            // Reached only if Parse accepts the bytes. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "read: " << c.says;
        } catch (const ReplayFile::Unreadable& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
