#include "run/pipe.h"
#include "platform/process_state.h"

void Pipe::UpdateMaterial(std::shared_ptr<engine::Material> material) {
    currMaterial = std::move(material);
}

namespace {
const engine::ProcessState::Registration kReset{engine::ProcessState::Stage::Game,
                                                [] { Pipe::MOVE_SPEED = Pipe::kStartSpeed; }};
}  // namespace
