#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input.h"

namespace engine {

struct ReplayMessage {
    std::string object;
    std::string method;
    std::string text;
};

// Everything that reached the game from outside for one frame of the loop.
struct ReplayFrame {
    std::int64_t timeNs = 0;  // the real time the frame ran at
    RawInput input;
    int screenWidth = 0;
    int screenHeight = 0;
    // Controls clicked from outside the pointer's routing (a test script) just before the frame.
    std::vector<std::string> clicks;
    // What the backends did to the game just before the frame (the Java side connecting).
    std::vector<std::string> happenings;
    std::vector<bool> pauses;  // the app going to the background (true) and back, in order
    bool quit = false;
    std::vector<ReplayMessage> messages;  // delivered at the frame's start, in order
};

// An answer the Java side gave to a question the game asked it, in the order they were asked.
struct ReplayAnswer {
    std::string question;
    bool value = false;
};

// What a run starts from: the build that played it and the state it found.
struct ReplayStart {
    std::string version;
    std::string flavour;
    std::uint64_t configDigest = 0;
    std::uint32_t seed = 0;
    bool autoplay = false;     // the autoplay bot played
    bool attractMode = false;  // an idle home screen played its demo
    // The backend's clock ran on between frames (a window's) rather than moving with them.
    bool runningClock = false;
    int screenWidth = 0;
    int screenHeight = 0;
    std::string store;  // the settings store as it was, in the settings file's own text
    std::int64_t startNs = 0;
    double startWallMs = 0;
};

// Where a walk through a replay's records has got to: a frame record holds only what changed
// since the frame before it.
struct ReplayCursor {
    const std::string* bytes = nullptr;
    std::size_t at = 0;
    ReplayFrame previous;
    std::int64_t stepNs = 0;
};

// A whole recorded run, and its encoding: a fixed magic line, the start, then one tagged record
// per frame and per event, and an end record holding the run's final state dump. Numbers are
// variable-length, floats are kept bit for bit, times as the change of each frame's step, so an
// idle minute takes a few kilobytes.
//
// A file is checked whole as it is parsed, but its frames and answers are decoded only as they
// are played: a frame takes a few bytes in the file and a hundred times that decoded, so a run
// held decoded would take memory out of all proportion to its file.
class ReplayFile {
  public:
    static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;
    // The most clicks, happenings, pauses or messages one frame may carry: far more than any
    // frame of a real run, few enough that one frame decoded stays small whatever a file says.
    static constexpr std::size_t kMostEventsPerFrame = 4096;

    // A file that is not a whole replay this build can read: damaged, truncated, or too big.
    class Unreadable : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // The frames in order, each with its events, and then the clicks between the last frame and
    // the end of the run, which the final dump has seen.
    class Frames {
      public:
        explicit Frames(const ReplayFile& file);
        // The next frame; false once every frame has been read.
        bool Next(ReplayFrame& frame);
        // Once Next has returned false.
        const std::vector<std::string>& ClicksAfterLastFrame() const { return clicks_; }
        const std::string& FinalDump() const { return finalDump_; }

      private:
        ReplayFrame& Held();
        ReplayCursor cursor_;
        std::optional<ReplayFrame> held_;  // read, but its events may follow it
        std::vector<std::string> clicks_;  // before the next frame
        std::vector<std::string> happenings_;
        std::string finalDump_;
        bool ended_ = false;
    };

    // The Java side's answers, in the order they were asked.
    class Answers {
      public:
        explicit Answers(const ReplayFile& file);
        std::optional<ReplayAnswer> Next();

      private:
        ReplayCursor cursor_;
        bool ended_ = false;
    };

    ReplayStart start;
    std::size_t frameCount = 0;
    std::string finalDump;

    // Throws Unreadable, naming what is wrong and where.
    static ReplayFile Parse(std::string bytes);

  private:
    ReplayCursor Records() const;
    std::string bytes_;
    std::size_t recordsAt_ = 0;
};

// Encodes a replay as it is made, frame by frame, so that a recording's size is always known.
class ReplayWriter {
  public:
    explicit ReplayWriter(const ReplayStart& start);

    // Frames are written at their start; their clicks before them, their pauses and messages
    // as they are delivered, during the frame.
    void Click(const std::string& path);
    void Happened(const std::string& what);
    void Frame(const ReplayFrame& frame);
    void Posted(const std::vector<bool>& pauses, bool quit);
    void Message(const ReplayMessage& message);
    void Answer(const ReplayAnswer& answer);
    // The finished file.
    std::string End(const std::string& finalDump) &&;
    // A whole file of the run so far, as if it ended now with this dump; the writing goes on.
    std::string SoFar(const std::string& dumpNow) const;

    std::size_t Size() const { return bytes_.size(); }

  private:
    std::string bytes_;
    ReplayFrame previous_;
    std::int64_t previousStepNs_ = 0;
};

}  // namespace engine
