/*
 * Keeps one Economy for the process; SetForLab and the reset assign into it, so a reference from
 * Current shows the new numbers.
 */
#include "run/economy.h"

#include "platform/process_state.h"

namespace {

Economy& InPlay() {
    static Economy economy;
    return economy;
}

const engine::ProcessState::Registration kReset{engine::ProcessState::Stage::Game,
                                                [] { InPlay() = Economy{}; }};

}  // namespace

const Economy& Economy::Current() {
    return InPlay();
}

void Economy::SetForLab(const Economy& economy) {
    InPlay() = economy;
}
