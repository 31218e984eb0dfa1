#include "platform/process_state.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
    ProcessState::Stage stage;
    std::function<void()> reset;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void ProcessState::Register(Stage stage, std::function<void()> reset) {
    Entries().push_back({stage, std::move(reset)});
}

void ProcessState::ResetAll() {
    for (Stage stage : {Stage::World, Stage::Game, Stage::Engine}) {
        // By index: a reset may register another one (a singleton built while resetting).
        for (std::size_t i = 0; i < Entries().size(); ++i) {
            if (Entries()[i].stage != stage) continue;
            std::function<void()> reset = Entries()[i].reset;
            reset();
        }
    }
}

}  // namespace engine
