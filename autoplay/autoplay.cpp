/*
 * Starts the bot on an object kept across scenes and reads its results from the one session tally,
 * cleared before the bot is added.
 */
#include "autoplay/autoplay.h"

#include "autoplay/autoplay_bot.h"
#include "autoplay/tally.h"
#include "platform/scene_object.h"

void EnableAutoplay() {
    autoplay::SessionTally() = {};
    engine::SceneObject& host = engine::SceneObject::Create("Autoplay");
    engine::SceneObject::KeepAcrossScenes(&host);
    host.AddComponent<autoplay::AutoplayBot>();
}

std::string AutoplaySummaryLine() {
    return autoplay::SessionTally().ToJson().dump();
}

int PeakLiveObjects() {
    return autoplay::SessionTally().peakLiveObjects;
}
