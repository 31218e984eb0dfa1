#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/material.h"
#include "platform/mesh_renderer.h"
#include "platform/ref.h"

// One obstacle ring: painted in the run's colour, standing, swinging or turning by the score,
// moving towards the ball, scoring once when passed and removing itself far behind the ball.
class Brick : public engine::ComponentOf<Brick> {
  public:
    enum class RotateType : int { Static = 0, TwoWay = 1, OneWay = 2 };

    bool noOneWay = false;

  private:
    RotateType rotateType = RotateType::Static;
    bool clockwise = true;

  public:
    int colorIndex = 0;
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    engine::Event<> onPassed;

  private:
    bool scored = false;
    float oneWaySpeed = 0.8f;
    float twoWaySpeed = 1.5f;

  public:
    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;

    RotateType GetRotateType() const { return rotateType; }
    bool IsClockwise() const { return clockwise; }
    bool IsScored() const { return scored; }
    float OneWaySpeed() const { return oneWaySpeed; }
    float TwoWaySpeed() const { return twoWaySpeed; }

  private:
    void UpdateSpeeds();
    void Turn();
    void ScoreIfPassed();
};
