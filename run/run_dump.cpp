#include "run/run_dump.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/state_dump.h"
#include "progress/currency_controller.h"
#include "progress/screen_dump.h"
#include "progress/utils.h"
#include "run/brick.h"
#include "run/fragments.h"
#include "run/game_manager.h"
#include "run/pipe.h"
#include "run/ruby.h"

namespace {
using Json = nlohmann::json;

// A field that needs the game scene's controller.
engine::StateDump::Field OfRun(std::function<Json(const GameManager&)> read) {
    return [read = std::move(read)]() -> Json {
        if (!GameManager::instance) return nullptr;
        return read(*GameManager::instance);
    };
}

template <typename T>
int LiveUnder(const GameManager& run) {
    int live = 0;
    for (engine::SceneObject* child : run.brickRegion->Children()) {
        if (child->ActiveInHierarchy() && child->GetComponent<T>()) ++live;
    }
    return live;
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
    screen_dump::Register();
}
