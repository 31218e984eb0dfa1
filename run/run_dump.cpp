/*
 * Registers named readers that a state dump calls to describe the run as JSON. Readers that need
 * the game scene go through one wrapper, which looks up the controller on each call and yields
 * null when there is none. The others read process-wide values such as the speed and balance, so
 * they do not depend on a controller.
 */
#include "run/run_dump.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/mesh_renderer.h"
#include "platform/state_dump.h"
#include "progress/currency_controller.h"
#include "progress/utils.h"
#include "run/brick.h"
#include "run/burst.h"
#include "run/game_manager.h"
#include "run/pipe.h"
#include "run/ruby.h"
#include "shell/screen_dump.h"

namespace {
using Json = nlohmann::json;

// A field that needs the game scene's controller.
engine::StateDump::Field OfRun(std::function<Json(const GameManager&)> read) {
    // The controller is looked up inside the closure, not at registration, so one registration
    // serves successive game scenes.
    return [read = std::move(read)]() -> Json {
        if (!GameManager::instance) return nullptr;
        return read(*GameManager::instance);
    };
}

template <typename T>
int LiveUnder(const GameManager& run) {
    // Bricks and rubies share one region, so the component type tells them apart. Only direct
    // children that are active count: a ruby deactivated by its burst drops out even if it is
    // still listed.
    int live = 0;
    for (engine::SceneObject* child : run.brickRegion->Children()) {
        if (child->ActiveInHierarchy() && child->GetComponent<T>()) ++live;
    }
    return live;
}
// The skin index the ball wears: the skin whose material (or a copy of it, while the ball
// blinks) is on its renderer.
Json WornSkin(const GameManager& run) {
    const Player* ball = run.player.Get();
    const auto* renderer = ball ? ball->Object().GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer || !renderer->SharedMaterial()) return nullptr;
    const std::string& worn = renderer->SharedMaterial()->name;
    for (std::size_t i = 0; i < ball->materials.size(); ++i) {
        // Compared by name because the blinking ball wears its own copy, whose pointer differs
        // from the listed one. If two skins shared a name, the lower index would be reported.
        if (ball->materials[i]->name == worn) return static_cast<int>(i);
    }
    return nullptr;
}
}  // namespace

void RegisterRunDump() {
    using engine::StateDump;
    StateDump::Register(
        "state", OfRun([](const GameManager& run) { return static_cast<int>(run.State()); }));
    StateDump::Register("score", OfRun([](const GameManager& run) { return run.Score(); }));
    StateDump::Register("ruby", OfRun([](const GameManager& run) { return run.Ruby(); }));
    StateDump::Register("speed", [] { return Json(Pipe::MOVE_SPEED); });
    StateDump::Register("balance", [] { return Json(CurrencyController::GetBalance()); });
    StateDump::Register("best", [] { return Json(Brevant::Utils::GetBestScore()); });
    StateDump::Register("bricks", OfRun(LiveUnder<Brick>));
    StateDump::Register("rubies", OfRun(LiveUnder<::Ruby>));
    StateDump::Register("fragments", [] { return Json(Fragments::LiveCount()); });
    StateDump::Register("skin", OfRun(WornSkin));
    screen_dump::Register();
}
