/*
 * Chooses the implementation behind the game's single SDK interface and holds it for the process.
 * The choice is made on the first Instance() call and then stays, even when the Java side's state
 * changes later, until Forget or Use replaces it. A deferred instance therefore remains in place
 * after the start has ended, and CatchUpWithJavaSide is what moves its requests on.
 */
#include "sdk/u8sdk_interface.h"

#include <utility>

#include "platform/process_state.h"
#include "platform/time.h"
#include "sdk/channel_side.h"
#include "sdk/java_side.h"
#include "sdk/sdk_interface_default.h"
#include "sdk/sdk_interface_deferred.h"

std::unique_ptr<U8SDKInterface> U8SDKInterface::_instance;

U8SDKInterface* U8SDKInterface::Instance() {
    if (!_instance) {
        if (JavaSideCallable()) {
            // If this throws, the assignment never happens and _instance stays empty, which is
            // what lets the next call try again.
            _instance = OpenChannelSide();
        } else if (JavaSideStarting()) {
            _instance = std::make_unique<SDKInterfaceDeferred>();
        } else {
            _instance = std::make_unique<SDKInterfaceDefault>();
        }
    }
    return _instance.get();
}

void U8SDKInterface::BeginRewardVideo() {
    rewardVideo.Begin(OnRewardVideo, std::exchange(OnRewardVideoUnanswered, nullptr),
                      engine::Time::RealTime());
}

void U8SDKInterface::CatchUpWithJavaSide() {
    // The cast gives null for another implementation and also when no instance exists yet, so the
    // call then does nothing and creates nothing.
    if (auto* deferred = dynamic_cast<SDKInterfaceDeferred*>(_instance.get())) deferred->CatchUp();
}

void U8SDKInterface::DropKeptRequests(std::string_view why) {
    if (auto* deferred = dynamic_cast<SDKInterfaceDeferred*>(_instance.get())) {
        deferred->DropKept(why);
    }
}

namespace {
const engine::ProcessState::Registration kReset{engine::ProcessState::Stage::Game,
                                                [] { U8SDKInterface::Forget(); }};
}  // namespace
