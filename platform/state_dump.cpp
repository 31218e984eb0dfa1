/*
 * Builds one JSON object from three engine counters and the callbacks that subsystems register by
 * name. The callbacks run at each Collect, so they must stay callable until replaced or cleared.
 */
#include "platform/state_dump.h"

#include <map>

#include "platform/engine.h"
#include "platform/guard.h"
#include "platform/process_state.h"
#include "platform/time.h"

namespace engine {
namespace {
std::map<std::string, StateDump::Field>& Fields() {
    static std::map<std::string, StateDump::Field> fields;
    return fields;
}
}  // namespace

void StateDump::Register(const std::string& name, Field field) {
    // Registering a name again replaces its earlier callback.
    Fields()[name] = std::move(field);
}

nlohmann::json StateDump::Collect() {
    nlohmann::json dump = {{"frame", Engine::FrameCount()},
                           {"time", Time::GameTime()},
                           {"objects", Engine::LiveObjectCount()}};
    for (auto& entry : Fields()) {
        Guarded("dump " + entry.first, [&] { dump[entry.first] = entry.second(); });
    }
    return dump;
}

namespace {
// Clearing drops the callbacks, so subsystems must register again afterwards.
const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { Fields().clear(); }};
}  // namespace

}  // namespace engine
