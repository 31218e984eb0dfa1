#pragma once

#include <functional>
#include <vector>

#include "balance/career.h"

namespace balance {

// Plays every plan and returns the players in the plans' order. The engine keeps its state in
// process-wide singletons, so careers run side by side only in processes of their own: with more
// than one job each worker is a fork of this process (before any game state exists) playing every
// jobs-th plan, sending back a line a sitting and one JSON line a player. One job plays them all
// here. Either way the numbers are the same: each career depends on its own seed only.
// `sittingsDone` hears the running total. Throws std::runtime_error when a worker fails.
std::vector<PlayerRecord> PlayAll(const std::vector<CareerPlan>& plans, int jobs,
                                  const std::function<void(int)>& sittingsDone);

}  // namespace balance
