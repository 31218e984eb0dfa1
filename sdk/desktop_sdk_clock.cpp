#include "sdk/desktop_sdk_clock.h"

#include <exception>

#include "platform/log.h"
#include "platform/replay_session.h"
#include "platform/scene_object.h"
#include "platform/time.h"

engine::Ref<DesktopSdkClock> DesktopSdkClock::instance;

void DesktopSdkClock::Ensure() {
    if (instance) return;
    engine::SceneObject& object = engine::SceneObject::Create(kObjectName);
    instance = &object.AddComponent<DesktopSdkClock>();
    engine::SceneObject::KeepAcrossScenes(&object);
}

void DesktopSdkClock::OnCreate() {
    // A replay has no Java side: its answers are the recording's.
    if (engine::ReplaySession::Playing()) return;
    advance.emplace("games.pipeball.desktop.EngineClock", "advance", "(I)V");
}

void DesktopSdkClock::OnFrame() {
    if (failed || !advance) return;
    try {
        // Sends the clock's reading itself, not the time since the last frame, scaled by 1000 and
        // cut to a whole number: 1.2345 becomes 1234.
        advance->CallVoid({jvalue{.i = static_cast<jint>(engine::Time::RealTime() * 1000.0)}});
    } catch (const std::exception& failure) {
        // Once is enough: the same failure would fill the log every frame.
        failed = true;
        engine::Log::Error(std::string("the desktop SDK's clock stopped: ") + failure.what());
    }
}
