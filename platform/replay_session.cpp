// Recording a run and playing it again.
//
// Guarantees: a run played from its recording sees at every frame what the recorded run saw from
// outside: the same clock, input, screen size, clicks, happenings, pauses, quit, Java messages and
// answers, while whatever comes live meanwhile is ignored. What a replay meets otherwise than
// recorded (no control to click, a question asked out of turn, answers left unasked) is listed,
// the first with an error line. A recording never grows past the size every reader accepts: it
// stops being written, with a word, and the run goes on; a run the process does not live to
// finish is kept as far as it went, every kKeepSoFarEvery seconds and at the end of each frame
// that took the app to the background.
//
// How: the session puts in a clock of its own that moves only at the start of a frame.
// Recording, each tap hands what passes it to a ReplayWriter (of nested questions only the
// outermost answer); playing, each frame's start sets the clock, input and screen from the next
// recorded frame and does its happenings and clicks, and the taps for pauses, messages and
// answers give out the recorded ones in place of the live ones.
//
// Data: the clock in use before the session, put back at its end; the recorder (its writer,
// whether the run grew too long, when it was last kept) or the player (the file with its cursors
// over the frames and the answers, the frame being played and the next one, the next answer, the
// divergences so far).
#include "platform/replay_session.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/guard.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/replay_clock.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/state_dump.h"
#include "platform/time.h"
#include "platform/ui/control.h"

namespace engine {
namespace {

struct Recorder {
    explicit Recorder(const ReplayStart& start) : writer(start) {}
    ReplayWriter writer;
    bool tooLong = false;
    int askingDepth = 0;  // questions asked while answering one are the outer one's business
    std::int64_t keptSoFarNs = 0;
    bool wentToBackground = false;
};

// Plays the file a frame ahead: the next frame's time is asked for before it plays.
struct Player {
    explicit Player(ReplayFile played)
        : file(std::move(played)), frames(file), answers(file), nextAnswer(answers.Next()) {
        ReadNext();
        if (next) firstFrameNs = next->timeNs;
    }
    void ReadNext() {
        ReplayFrame frame;
        next = frames.Next(frame) ? std::optional<ReplayFrame>(std::move(frame)) : std::nullopt;
    }

    ReplayFile file;
    ReplayFile::Frames frames;
    ReplayFile::Answers answers;
    std::optional<ReplayFrame> next;
    std::optional<ReplayFrame> playing;  // the frame BeginFrame took last
    std::size_t played = 0;
    std::int64_t firstFrameNs = 0;
    std::optional<ReplayAnswer> nextAnswer;
    std::vector<std::string> divergences;
};

struct SessionState {
    FrameStartClock clock;
    Clock* before = nullptr;  // the clock in use before the session, which recording reads
    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<Player> player;
    std::function<void(const std::string&)> onHappening;
    std::function<void(const std::string&)> keepSoFar;
};

SessionState& State() {
    static SessionState state;
    return state;
}

void InstallClock(std::int64_t ns, double wallMs) {
    SessionState& s = State();
    s.clock.Start(ns, wallMs);
    Time::SetClock(&s.clock);
}

void PutClockBack() {
    SessionState& s = State();
    if (s.before) Time::SetClock(s.before);
    s.before = nullptr;
}

// A recording past the size every replay keeps to stops being written, once, with a word.
void CheckSize(Recorder& recorder) {
    constexpr std::size_t kRoomForTheEnd = 64 * 1024;
    if (recorder.tooLong || recorder.writer.Size() + kRoomForTheEnd < ReplayFile::kMaxBytes) return;
    recorder.tooLong = true;
    Log::Error("the run has grown too long to keep as a replay: it is no longer recorded");
}

void Diverged(Player& player, std::string what) {
    if (player.divergences.empty()) Log::Error("the replay does not go as recorded: " + what);
    player.divergences.push_back(std::move(what));
}

void Click(Player& player, const std::string& path) {
    SceneObject* object = SceneObject::Find(path);
    auto* control = object ? object->GetComponent<Control>() : nullptr;
    if (!control || !control->AcceptsPointer()) {
        Diverged(player,
                 "frame " + std::to_string(player.played) + ": no control to click at " + path);
        return;
    }
    GuardedHook(*control, "Click", [control] { control->Click(); });
}

// At a frame's end, where a run can end: what the next frame changes is not in the file yet. The
// frame that took the app to the background ends before the system may stop the process.
void KeepSoFarIfDue(Recorder& recorder) {
    SessionState& s = State();
    const std::int64_t now = s.clock.Ns();
    if (!s.keepSoFar || recorder.tooLong) return;
    if (!recorder.wentToBackground &&
        now - recorder.keptSoFarNs < FrameStartClock::ToNs(ReplaySession::kKeepSoFarEvery)) {
        return;
    }
    recorder.wentToBackground = false;
    recorder.keptSoFarNs = now;
    s.keepSoFar(recorder.writer.SoFar(StateDump::Collect().dump()));
}

void RecordFrame(Recorder& recorder) {
    SessionState& s = State();
    s.clock.MoveTo(std::max(s.clock.Ns(), FrameStartClock::ToNs(s.before->RealTime())));
    CheckSize(recorder);
    if (recorder.tooLong) return;
    ReplayFrame frame;
    frame.timeNs = s.clock.Ns();
    frame.input = Input::Raw();
    frame.screenWidth = Screen::Width();
    frame.screenHeight = Screen::Height();
    recorder.writer.Frame(frame);
}

void PlayFrame(Player& player) {
    if (!player.next) return;
    player.playing = std::move(player.next);
    player.ReadNext();
    const ReplayFrame& frame = *player.playing;
    for (const std::string& what : frame.happenings) {
        if (State().onHappening) State().onHappening(what);
    }
    for (const std::string& path : frame.clicks) Click(player, path);
    Input::SetRaw(frame.input);
    if (Screen::Width() != frame.screenWidth || Screen::Height() != frame.screenHeight) {
        Screen::SetSize(frame.screenWidth, frame.screenHeight);
    }
    State().clock.MoveTo(frame.timeNs);
    ++player.played;
}

}  // namespace

void ReplaySession::StartRecording(ReplayStart start) {
    Reset();
    SessionState& s = State();
    s.before = &Time::GetClock();
    start.startNs = FrameStartClock::ToNs(s.before->RealTime());
    start.startWallMs = s.before->WallClockMs();
    InstallClock(start.startNs, start.startWallMs);
    s.recorder = std::make_unique<Recorder>(start);
    s.recorder->keptSoFarNs = start.startNs;
}

void ReplaySession::StartPlaying(ReplayFile file) {
    Reset();
    SessionState& s = State();
    s.before = &Time::GetClock();
    InstallClock(file.start.startNs, file.start.startWallMs);
    Screen::SetSize(file.start.screenWidth, file.start.screenHeight);
    s.player = std::make_unique<Player>(std::move(file));
    // What the backends did as the recording began happens again now, before the scenes open.
    if (!s.player->next) return;
    std::vector<std::string> atStart = std::exchange(s.player->next->happenings, {});
    for (const std::string& what : atStart) {
        if (s.onHappening) s.onHappening(what);
    }
}

bool ReplaySession::Recording() {
    return State().recorder != nullptr;
}
bool ReplaySession::Playing() {
    return State().player != nullptr;
}
double ReplaySession::BackendTime() {
    const SessionState& s = State();
    if (s.recorder) return s.before->RealTime();
    // A running clock had moved on to about the next frame's time; a frame clock stays at the
    // last frame's until the next frame moves it.
    if (s.player && s.player->file.start.runningClock && FramesLeft()) {
        return static_cast<double>(s.player->next->timeNs) / 1e9;
    }
    return Time::RealTime();
}

std::optional<std::string> ReplaySession::FinishRecording(const std::string& finalDump) {
    SessionState& s = State();
    if (!s.recorder) return std::nullopt;
    std::unique_ptr<Recorder> recorder = std::move(s.recorder);
    PutClockBack();
    if (recorder->tooLong) return std::nullopt;
    return std::move(recorder->writer).End(finalDump);
}

bool ReplaySession::FramesLeft() {
    const Player* player = State().player.get();
    return player && player->next;
}

double ReplaySession::NextFrameAt() {
    const Player& player = *State().player;
    // Past the last frame, the last frame's time.
    const ReplayFrame* next = player.next      ? &*player.next
                              : player.playing ? &*player.playing
                                               : nullptr;
    if (!next) return 0;
    return static_cast<double>(next->timeNs - player.firstFrameNs) / 1e9;
}

ReplaySession::PlayedOut ReplaySession::FinishPlaying() {
    SessionState& s = State();
    PlayedOut out;
    if (!s.player) return out;
    Player& player = *s.player;
    // The clicks after the last frame come after every frame left unplayed.
    while (player.next) player.ReadNext();
    for (const std::string& path : player.frames.ClicksAfterLastFrame()) Click(player, path);
    if (player.nextAnswer) {
        Diverged(player, "the game did not ask the Java side everything it asked when recorded");
    }
    out.recordedFinalDump = std::move(player.file.finalDump);
    out.divergences = std::move(player.divergences);
    s.player.reset();
    PutClockBack();
    return out;
}

void ReplaySession::Clicked(const std::string& path) {
    Recorder* recorder = State().recorder.get();
    if (recorder && !recorder->tooLong) recorder->writer.Click(path);
}

void ReplaySession::Happened(const std::string& what) {
    Recorder* recorder = State().recorder.get();
    if (recorder && !recorder->tooLong) recorder->writer.Happened(what);
}

void ReplaySession::KeepRunSoFar(std::function<void(const std::string&)> keep) {
    State().keepSoFar = std::move(keep);
}

void ReplaySession::OnHappening(std::function<void(const std::string&)> handler) {
    State().onHappening = std::move(handler);
}

bool ReplaySession::Answer(std::string_view question, const std::function<bool()>& ask) {
    SessionState& s = State();
    if (Player* player = s.player.get()) {
        if (player->nextAnswer && player->nextAnswer->question == question) {
            const bool value = player->nextAnswer->value;
            player->nextAnswer = player->answers.Next();
            return value;
        }
        Diverged(*player, "the game asked the Java side \"" + std::string(question) +
                              "\" where it did not when recorded");
        return ask();
    }
    Recorder* recorder = s.recorder.get();
    if (!recorder) return ask();
    ++recorder->askingDepth;
    const bool value = ask();
    --recorder->askingDepth;
    if (recorder->askingDepth == 0 && !recorder->tooLong) {
        recorder->writer.Answer({std::string(question), value});
    }
    return value;
}

void ReplaySession::BeginFrame() {
    SessionState& s = State();
    if (s.recorder) RecordFrame(*s.recorder);
    if (s.player) PlayFrame(*s.player);
}

void ReplaySession::EndFrame() {
    if (Recorder* recorder = State().recorder.get()) KeepSoFarIfDue(*recorder);
}

void ReplaySession::Posted(std::vector<bool>& pauses, bool& quit) {
    SessionState& s = State();
    if (s.recorder && !s.recorder->tooLong) {
        s.recorder->writer.Posted(pauses, quit);
        if (std::find(pauses.begin(), pauses.end(), true) != pauses.end()) {
            s.recorder->wentToBackground = true;
        }
    }
    if (!s.player) return;
    const std::optional<ReplayFrame>& frame = s.player->playing;
    pauses = frame ? frame->pauses : std::vector<bool>{};
    quit = frame && frame->quit;
}

void ReplaySession::Delivering(std::vector<ReplayMessage>& messages) {
    SessionState& s = State();
    if (s.recorder && !s.recorder->tooLong) {
        for (const ReplayMessage& message : messages) s.recorder->writer.Message(message);
    }
    if (!s.player) return;
    const std::optional<ReplayFrame>& frame = s.player->playing;
    messages = frame ? frame->messages : std::vector<ReplayMessage>{};
}

void ReplaySession::Reset() {
    SessionState& s = State();
    s.recorder.reset();
    s.player.reset();
    s.keepSoFar = nullptr;
    PutClockBack();
}

namespace {
const ProcessState::Registration kReset{ProcessState::Stage::Engine,
                                        [] { ReplaySession::Reset(); }};
}  // namespace

}  // namespace engine
