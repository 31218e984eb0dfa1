#pragma once

#include <memory>

#include "platform/component.h"
#include "platform/material.h"
#include "platform/process_state.h"

// One 20-unit tube segment. Its child "ChildPipe" carries the renderer that shows the background.
class Pipe : public engine::ComponentOf<Pipe> {
  public:
    std::shared_ptr<engine::Material> currMaterial;
    // Distance every moving part of a run travels per fixed step. It belongs to the process, not
    // to a scene: the speed a run reached carries over to replays and to runs after going home.
    static constexpr float kStartSpeed = 0.5f;
    static inline float MOVE_SPEED = kStartSpeed;
    // Defined with the speed, so it exists wherever the speed does.
    static inline const engine::ProcessState::Registration kResetSpeed{
        engine::ProcessState::Stage::Game, [] { MOVE_SPEED = kStartSpeed; }};

    void UpdateMaterial(std::shared_ptr<engine::Material> material);
};
