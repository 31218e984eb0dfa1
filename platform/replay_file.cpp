// The replay file's encoding.
//
// Guarantees: a file read back is exactly the run written: every frame's time to the nanosecond,
// its input bit for bit, its clicks, happenings, pauses and messages in their order, the Java
// side's answers in the order they were asked, and the final dump. Anything else (another file,
// another format, a truncated or damaged file, one larger than kMaxBytes, a frame with more than
// kMostEventsPerFrame events of a kind) is refused when the file is parsed, before any of it
// plays, with an Unreadable that says what is wrong, and for a damaged or truncated one at which
// byte; no size read from the file is trusted past what the file still holds. A file held for
// playing takes about its own size in memory: its frames are decoded one at a time as they play.
//
// How: a magic line and the format's number, the start, then tagged records. Numbers are base-128
// varints (signed ones zig-zagged), floats and doubles their bits, least significant byte first.
// A frame record names by a bit set the inputs that changed since the frame before and carries
// only those, and its time as the change of its step from the step before, so that an idle frame
// at a steady rate takes three bytes. Clicks and happenings come before the frame they reach;
// pauses, quits and messages after the frame they were delivered in, so a frame is handed out
// only once the next frame's record (or the end) is read. Parsing walks every record once;
// playing walks them again, frames and answers each with a cursor of its own. The writer keeps
// the file in memory, so that its size is always known and SoFar can close a copy at any moment.
//
// Data: the writer's bytes, the frame before and its step; the file's bytes and where its records
// begin; a cursor's place in the bytes, the frame before and its step, which each frame record
// changes, and the frame it holds until its events are read.
#include "platform/replay_file.h"

#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

namespace engine {
namespace {

// A real's bits and back (std::bit_cast, which the web build's C++ library lacks).
template <typename To, typename From>
To BitCast(From from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

constexpr std::string_view kMagic = "pipeball replay\n";
constexpr std::uint64_t kFormat = 1;

enum Tag : std::uint8_t { kFrame = 1, kClick, kPosted, kMessage, kAnswer, kEnd, kHappened };

// Which of a frame's inputs changed since the last frame, and follow its record.
constexpr std::uint64_t kKeys = 1;
constexpr std::uint64_t kStick = 2;
constexpr std::uint64_t kPointer = 4;
constexpr std::uint64_t kScroll = 8;
constexpr std::uint64_t kScreen = 16;
constexpr std::uint64_t kActivity = 32;
constexpr std::uint64_t kAllFields = 63;

template <typename T>
bool SameBits(T a, T b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::uint64_t ChangedFields(const ReplayFrame& now, const ReplayFrame& was) {
    std::uint64_t fields = 0;
    if (now.input.keys != was.input.keys) fields |= kKeys;
    if (!SameBits(now.input.stick, was.input.stick)) fields |= kStick;
    if (!now.input.SamePointer(was.input)) fields |= kPointer;
    if (now.input.scroll != 0) fields |= kScroll;
    if (now.screenWidth != was.screenWidth || now.screenHeight != was.screenHeight) {
        fields |= kScreen;
    }
    if (!SameBits(now.input.lastPlayerActivity, was.input.lastPlayerActivity)) fields |= kActivity;
    return fields;
}

std::uint64_t ZigZag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}
std::int64_t UnZigZag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

class Out {
  public:
    explicit Out(std::string& bytes) : bytes_(bytes) {}
    void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void Number(std::uint64_t value) {
        while (value >= 0x80) {
            Byte(static_cast<std::uint8_t>(value | 0x80));
            value >>= 7;
        }
        Byte(static_cast<std::uint8_t>(value));
    }
    void Signed(std::int64_t value) { Number(ZigZag(value)); }
    void Fixed(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Float(float value) { Fixed(BitCast<std::uint32_t>(value), 4); }
    void Double(double value) { Fixed(BitCast<std::uint64_t>(value), 8); }
    void Text(const std::string& text) {
        Number(text.size());
        bytes_ += text;
    }

  private:
    std::string& bytes_;
};

class In {
  public:
    explicit In(ReplayCursor& cursor) : bytes_(*cursor.bytes), at_(cursor.at) {}
    bool AtEnd() const { return at_ == bytes_.size(); }
    std::size_t Left() const { return bytes_.size() - at_; }

    [[noreturn]] void Fail(const std::string& what) const {
        throw ReplayFile::Unreadable("the replay is damaged at byte " + std::to_string(at_) + ": " +
                                     what);
    }
    std::uint8_t Byte() {
        if (AtEnd()) {
            throw ReplayFile::Unreadable("the replay is truncated: it ends at byte " +
                                         std::to_string(at_) + " in the middle of a record");
        }
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    std::uint64_t Number() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t byte = Byte();
            value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80)) return value;
        }
        Fail("a number runs past 64 bits");
    }
    std::int64_t Signed() { return UnZigZag(Number()); }
    // A count or size no larger than `most`.
    std::size_t Count(std::uint64_t most, const char* what) {
        std::uint64_t value = Number();
        if (value > most) Fail(std::string(what) + " out of range");
        return static_cast<std::size_t>(value);
    }
    std::uint64_t Fixed(int bytes) {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        return value;
    }
    float Float() { return BitCast<float>(static_cast<std::uint32_t>(Fixed(4))); }
    double Double() { return BitCast<double>(Fixed(8)); }
    std::string Text() {
        const std::uint64_t size = Number();
        if (size > Left()) {
            throw ReplayFile::Unreadable("the replay is truncated: a text at byte " +
                                         std::to_string(at_) + " runs past its end");
        }
        std::string text = bytes_.substr(at_, size);
        at_ += size;
        return text;
    }
    int Pixels() { return static_cast<int>(Count(1 << 16, "a screen size")); }

  private:
    const std::string& bytes_;
    std::size_t& at_;
};

void WriteStart(Out& out, const ReplayStart& start) {
    for (char c : kMagic) out.Byte(static_cast<std::uint8_t>(c));
    out.Number(kFormat);
    out.Text(start.version);
    out.Text(start.flavour);
    out.Fixed(start.configDigest, 8);
    out.Number(start.seed);
    out.Byte(start.autoplay ? 1 : 0);
    out.Byte(start.attractMode ? 1 : 0);
    out.Byte(start.runningClock ? 1 : 0);
    out.Number(static_cast<std::uint64_t>(start.screenWidth));
    out.Number(static_cast<std::uint64_t>(start.screenHeight));
    out.Text(start.store);
    out.Signed(start.startNs);
    out.Double(start.startWallMs);
}

void WriteEnd(std::string& bytes, const std::string& finalDump) {
    Out out(bytes);
    out.Byte(kEnd);
    out.Text(finalDump);
}

ReplayStart ReadStart(In& in) {
    for (char c : kMagic) {
        if (in.Byte() != static_cast<std::uint8_t>(c)) {
            throw ReplayFile::Unreadable("this is not a pipeball replay");
        }
    }
    if (std::uint64_t format = in.Number(); format != kFormat) {
        throw ReplayFile::Unreadable("the replay is in format " + std::to_string(format) +
                                     "; this build reads format " + std::to_string(kFormat));
    }
    ReplayStart start;
    start.version = in.Text();
    start.flavour = in.Text();
    start.configDigest = in.Fixed(8);
    start.seed = static_cast<std::uint32_t>(in.Count(UINT32_MAX, "the seed"));
    start.autoplay = in.Count(1, "the autoplay flag") != 0;
    start.attractMode = in.Count(1, "the demo's flag") != 0;
    start.runningClock = in.Count(1, "the clock's kind") != 0;
    start.screenWidth = in.Pixels();
    start.screenHeight = in.Pixels();
    start.store = in.Text();
    start.startNs = in.Signed();
    start.startWallMs = in.Double();
    return start;
}

ReplayFrame ReadFrame(In& in, ReplayCursor& cursor) {
    const ReplayFrame& previous = cursor.previous;
    std::int64_t& stepNs = cursor.stepNs;
    std::uint64_t fields = in.Number();
    if (fields & ~kAllFields) in.Fail("a frame names fields this build lacks");
    ReplayFrame frame;
    frame.input = previous.input;
    frame.screenWidth = previous.screenWidth;
    frame.screenHeight = previous.screenHeight;
    if (__builtin_add_overflow(stepNs, in.Signed(), &stepNs) ||
        __builtin_add_overflow(previous.timeNs, stepNs, &frame.timeNs)) {
        in.Fail("a frame's time is out of range");
    }
    if (stepNs < 0) in.Fail("time runs backwards");
    if (fields & kKeys) frame.input.keys = in.Byte();
    if (fields & kStick) frame.input.stick = in.Float();
    if (fields & kPointer) {
        frame.input.pointerHeld = in.Count(1, "the pointer's state") != 0;
        frame.input.pointer.x = in.Float();
        frame.input.pointer.y = in.Float();
    }
    if (fields & kScroll) frame.input.scroll = in.Float();
    if (fields & kScreen) {
        frame.screenWidth = in.Pixels();
        frame.screenHeight = in.Pixels();
    }
    if (fields & kActivity) frame.input.lastPlayerActivity = in.Double();
    cursor.previous = frame;
    // A frame's scroll is the wheel's since the last: it does not carry over to the next.
    cursor.previous.input.scroll = 0;
    return frame;
}

// One record, whichever kind it is.
struct Record {
    Tag tag = kEnd;
    ReplayFrame frame;  // a frame's
    std::string text;   // a click's, a happening's, the end's dump
    std::vector<bool> pauses;
    bool quit = false;
    ReplayMessage message;
    ReplayAnswer answer;
};

std::vector<bool> ReadPauses(In& in) {
    // One byte each: a count beyond the bytes left is a lie, refused before anything is kept.
    const std::size_t count = in.Count(in.Left(), "a count of pauses");
    std::vector<bool> pauses(count);
    for (std::size_t i = 0; i < count; ++i) pauses[i] = in.Count(1, "a pause") != 0;
    return pauses;
}

Record ReadRecord(ReplayCursor& cursor) {
    In in(cursor);
    if (in.AtEnd())
        throw ReplayFile::Unreadable("the replay is truncated: its end record is missing");
    Record record;
    record.tag = static_cast<Tag>(in.Byte());
    switch (record.tag) {
        case kFrame:
            record.frame = ReadFrame(in, cursor);
            break;
        case kClick:
        case kHappened:
            record.text = in.Text();
            break;
        case kPosted:
            record.pauses = ReadPauses(in);
            record.quit = in.Count(1, "the quit flag") != 0;
            break;
        case kMessage:
            record.message.object = in.Text();
            record.message.method = in.Text();
            record.message.text = in.Text();
            break;
        case kAnswer:
            record.answer.question = in.Text();
            record.answer.value = in.Count(1, "an answer") != 0;
            break;
        case kEnd:
            record.text = in.Text();
            if (!in.AtEnd()) in.Fail("bytes follow the end record");
            break;
        default:
            in.Fail("an unknown record");
    }
    return record;
}

[[noreturn]] void Fail(ReplayCursor& cursor, const std::string& what) {
    In(cursor).Fail(what);
}

// Adds a frame's events, no more of them than a frame may carry.
template <typename T>
void AddEvents(ReplayCursor& cursor, std::vector<T>& to, std::vector<T> events, const char* what) {
    if (events.size() > ReplayFile::kMostEventsPerFrame - to.size()) {
        Fail(cursor, std::string("a frame carries more ") + what + " than " +
                         std::to_string(ReplayFile::kMostEventsPerFrame));
    }
    to.insert(to.end(), std::make_move_iterator(events.begin()),
              std::make_move_iterator(events.end()));
}

}  // namespace

ReplayWriter::ReplayWriter(const ReplayStart& start) {
    Out out(bytes_);
    WriteStart(out, start);
    previous_.timeNs = start.startNs;
    previous_.screenWidth = start.screenWidth;
    previous_.screenHeight = start.screenHeight;
    previous_.input.lastPlayerActivity = -std::numeric_limits<double>::infinity();
}

void ReplayWriter::Click(const std::string& path) {
    Out out(bytes_);
    out.Byte(kClick);
    out.Text(path);
}

void ReplayWriter::Happened(const std::string& what) {
    Out out(bytes_);
    out.Byte(kHappened);
    out.Text(what);
}

void ReplayWriter::Frame(const ReplayFrame& frame) {
    const RawInput& now = frame.input;
    const std::uint64_t fields = ChangedFields(frame, previous_);
    Out out(bytes_);
    out.Byte(kFrame);
    out.Number(fields);
    const std::int64_t stepNs = frame.timeNs - previous_.timeNs;
    out.Signed(stepNs - previousStepNs_);
    previousStepNs_ = stepNs;
    if (fields & kKeys) out.Byte(now.keys);
    if (fields & kStick) out.Float(now.stick);
    if (fields & kPointer) {
        out.Byte(now.pointerHeld ? 1 : 0);
        out.Float(now.pointer.x);
        out.Float(now.pointer.y);
    }
    if (fields & kScroll) out.Float(now.scroll);
    if (fields & kScreen) {
        out.Number(static_cast<std::uint64_t>(frame.screenWidth));
        out.Number(static_cast<std::uint64_t>(frame.screenHeight));
    }
    if (fields & kActivity) out.Double(now.lastPlayerActivity);
    previous_ = frame;
    // A frame's scroll is the wheel's since the last: it does not carry over to the next.
    previous_.input.scroll = 0;
}

void ReplayWriter::Posted(const std::vector<bool>& pauses, bool quit) {
    if (pauses.empty() && !quit) return;
    Out out(bytes_);
    out.Byte(kPosted);
    out.Number(pauses.size());
    for (bool paused : pauses) out.Byte(paused ? 1 : 0);
    out.Byte(quit ? 1 : 0);
}

void ReplayWriter::Message(const ReplayMessage& message) {
    Out out(bytes_);
    out.Byte(kMessage);
    out.Text(message.object);
    out.Text(message.method);
    out.Text(message.text);
}

void ReplayWriter::Answer(const ReplayAnswer& answer) {
    Out out(bytes_);
    out.Byte(kAnswer);
    out.Text(answer.question);
    out.Byte(answer.value ? 1 : 0);
}

std::string ReplayWriter::End(const std::string& finalDump) && {
    WriteEnd(bytes_, finalDump);
    return std::move(bytes_);
}

std::string ReplayWriter::SoFar(const std::string& dumpNow) const {
    std::string bytes = bytes_;
    WriteEnd(bytes, dumpNow);
    return bytes;
}

ReplayFile::Frames::Frames(const ReplayFile& file) : cursor_(file.Records()) {}

ReplayFrame& ReplayFile::Frames::Held() {
    if (!held_) Fail(cursor_, "an event comes before the first frame");
    return *held_;
}

bool ReplayFile::Frames::Next(ReplayFrame& frame) {
    while (!ended_) {
        Record record = ReadRecord(cursor_);
        switch (record.tag) {
            case kFrame: {
                record.frame.clicks = std::exchange(clicks_, {});
                record.frame.happenings = std::exchange(happenings_, {});
                std::optional<ReplayFrame> done = std::exchange(held_, std::move(record.frame));
                if (done) {
                    frame = std::move(*done);
                    return true;
                }
                break;
            }
            case kClick:
                AddEvents(cursor_, clicks_, {std::move(record.text)}, "clicks");
                break;
            case kHappened:
                AddEvents(cursor_, happenings_, {std::move(record.text)}, "happenings");
                break;
            case kPosted:
                AddEvents(cursor_, Held().pauses, std::move(record.pauses), "pauses");
                Held().quit = record.quit;
                break;
            case kMessage:
                AddEvents(cursor_, Held().messages, {std::move(record.message)}, "messages");
                break;
            case kAnswer:
                break;
            case kEnd:
                finalDump_ = std::move(record.text);
                ended_ = true;
                break;
        }
    }
    if (!held_) return false;
    frame = std::move(*held_);
    held_.reset();
    return true;
}

ReplayFile::Answers::Answers(const ReplayFile& file) : cursor_(file.Records()) {}

std::optional<ReplayAnswer> ReplayFile::Answers::Next() {
    while (!ended_) {
        Record record = ReadRecord(cursor_);
        if (record.tag == kAnswer) return std::move(record.answer);
        ended_ = record.tag == kEnd;
    }
    return std::nullopt;
}

ReplayCursor ReplayFile::Records() const {
    ReplayCursor cursor;
    cursor.bytes = &bytes_;
    cursor.at = recordsAt_;
    cursor.previous.timeNs = start.startNs;
    cursor.previous.screenWidth = start.screenWidth;
    cursor.previous.screenHeight = start.screenHeight;
    cursor.previous.input.lastPlayerActivity = -std::numeric_limits<double>::infinity();
    return cursor;
}

ReplayFile ReplayFile::Parse(std::string bytes) {
    if (bytes.size() > kMaxBytes) {
        throw Unreadable("the replay is larger than any this build writes (" +
                         std::to_string(kMaxBytes) + " bytes)");
    }
    ReplayFile file;
    file.bytes_ = std::move(bytes);
    ReplayCursor cursor;
    cursor.bytes = &file.bytes_;
    In in(cursor);
    file.start = ReadStart(in);
    file.recordsAt_ = cursor.at;
    // Every record is read once here, a frame at a time, so that a damaged file is refused
    // before it plays.
    Frames frames(file);
    for (ReplayFrame frame; frames.Next(frame);) ++file.frameCount;
    file.finalDump = frames.FinalDump();
    return file;
}

}  // namespace engine
