// The half of the run controller that runs on every live fixed step: the tube scrolls and
// recycles its six segments, bricks and rubies are spawned ahead, and the speed steps up.

#include "platform/camera.h"
#include "platform/mesh_renderer.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "progress/utils.h"
#include "run/economy.h"
#include "run/game_manager.h"
#include "run/track_measures.h"
#include "shell/c_utils.h"

using Brevant::Utils;

namespace {
constexpr int kSegments = 6;
// A segment is recycled once it is this far behind the ball.
constexpr float kRecycleBehindZ = -40.0f;
constexpr float kBrickSpacing = 16.0f;
constexpr float kSpawnAheadZ = 40.0f;
constexpr float kFirstBrickZ = 50.0f;
// At most this many bricks and rubies at a time.
constexpr std::size_t kMaxSpawned = 3;
constexpr double kMinSpawnGapMs = 100;
constexpr int kBricksPerColour = 10;
constexpr float kSpawnScale = 1.2f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kRubyY = -1.6f;
constexpr int kSpeedStepScore = 50;

void PaintSegment(engine::Transform& segment, const std::shared_ptr<engine::Material>& material) {
    engine::Transform* child = segment.Find("ChildPipe");
    if (!child) return;
    if (auto* renderer = child->Object().GetComponent<engine::MeshRenderer>()) {
        renderer->SetSharedMaterial(material);
    }
}
}  // namespace

void GameManager::SpawnPipes() {
    for (int i = 0; i < kSegments; ++i) SpawnAPipe(i);
    lastPipe = pipes.back();
}

void GameManager::SpawnAPipe(int count) {
    const engine::Ref<Pipe>& original = count % 2 == 1 ? pipe2 : pipe1;
    Pipe& segment = engine::SceneObject::Instantiate(*original, pipeRegion.Get());
    segment.GetTransform().SetLocalPosition(
        {0.0f, 0.0f, track::kSegmentLength * count - track::kSegmentLength});
    PaintSegment(segment.GetTransform(), CurrPipeMat);
    pipes.emplace_back(&segment);
}

void GameManager::OnFixedStep() {
    if (!IsPlaying()) return;
    ScrollPipes();
    SpawnCheck();
    SpeedChange();
}

void GameManager::ScrollPipes() {
    for (const engine::Ref<Pipe>& pipe : pipes) {
        engine::Transform& segment = pipe->GetTransform();
        PluginExtension::MoveLocalZ(segment, -Pipe::MOVE_SPEED);
        if (segment.LocalPosition().z >= kRecycleBehindZ) continue;
        // Behind the far end as it stands now; it moves on by this step's distance if it has
        // not moved yet, which closes the join to exactly one segment length.
        const engine::Vec3 farEnd = lastPipe->GetTransform().LocalPosition();
        segment.SetLocalPosition(
            farEnd + engine::Vec3(0.0f, 0.0f, track::kSegmentLength - Pipe::MOVE_SPEED));
        lastPipe = pipe;
    }
}

void GameManager::SpawnCheck() {
    const float next = lastBrick ? lastBrick->GetTransform().LocalPosition().z + kBrickSpacing : 0;
    if (next >= kSpawnAheadZ || brickRegion->Children().size() > kMaxSpawned) return;
    const double now = CUtils::GetCurrentTimeInMills();
    if (now - lastSpawnTime <= kMinSpawnGapMs) return;
    if (count == kBricksPerColour) {
        count = 0;
        colorIndex = engine::Random::Range(0, NUM_COLOR);
    }
    SpawnABrick();
    lastSpawnTime = CUtils::GetCurrentTimeInMills();
    count += 1;
}

void GameManager::SpawnABrick() {
    const int pick = engine::Random::Range(0, static_cast<int>(brickTemplates.size()));
    Brick& brick = engine::SceneObject::Instantiate(*brickTemplates.at(pick), brickRegion.Get());
    brick.colorIndex = colorIndex;
    brick.onPassed.Add(
        *this, [this] { OnScored(); }, "GameManager.OnScored");
    const float z =
        lastBrick ? lastBrick->GetTransform().LocalPosition().z + kBrickSpacing : kFirstBrickZ;
    engine::Transform& placed = brick.GetTransform();
    placed.SetLocalPosition({0.0f, 0.0f, z});
    placed.SetLocalScale(engine::Vec3(kSpawnScale));
    engine::Tweens::Scale(brick.Object(), engine::Vec3(1.0f), kGrowSeconds)
        .SetEase(engine::Ease::OutSine);
    lastBrick = &brick;
    if (engine::Random::Range(0, Economy::Current().rubyOdds) == 1) SpawnRuby(z);
}

void GameManager::SpawnRuby(float brickZ) {
    // Halfway to where the next brick will stand.
    ::Ruby& gem = engine::SceneObject::Instantiate(*rubyTemplate, brickRegion.Get());
    gem.GetTransform().SetLocalPosition({0.0f, kRubyY, brickZ + kBrickSpacing / 2});
}

void GameManager::SpeedChange() {
    const int s = instance->score;
    if (s % kSpeedStepScore != 0 || s == 0) return;
    // The extra point keeps the rise from repeating on the next step.
    instance->SetScore(s + 1);
    Pipe::MOVE_SPEED += Economy::Current().speedStep;
}

void GameManager::SetPipeMaterial(int /*_index*/) {
    ApplyBackground(Utils::GetCurrBg());
}

void GameManager::UpdateBgMaterial() {
    SetPipeMaterial(0);
    for (engine::Transform* segment : pipeRegion->GetTransform().Children()) {
        PaintSegment(*segment, CurrPipeMat);
    }
}
