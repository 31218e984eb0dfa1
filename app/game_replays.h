#pragma once

#include "app/options.h"
#include "platform/start_status.h"

// Every run of the game is recorded: into --record's file, and kept in the data directory as the
// last run (and the best). --replay plays a recording instead of the player, the backends and the
// Java side, on a copy of the store it started from that is never saved, and checks that it ends
// as recorded.

// --replay: the file read and checked against this build; the options take its seed, flavour,
// bot and screen size. Before the game is prepared.
engine::StartStatus LoadReplay(Options& options);
// --replay, once the configuration is loaded: checked against the recording's, and the store
// replaced by the one the recording started from.
engine::StartStatus PrepareReplayedRun(const Options& options);
// As the scenes open: the recording or the replay starts.
void StartRecordingOrReplay(const Options& options);
// At the end of the run, before the quit: the recording written and kept, or the replay's end
// checked against the recording's. False when a replay ended otherwise.
bool FinishRecordingOrReplay(const Options& options);
