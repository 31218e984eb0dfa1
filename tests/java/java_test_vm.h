#pragma once

#include <string>
#include <string_view>

#include "platform/java/java_class.h"
#include "platform/java/java_object.h"

namespace pipeball::testing {

// Starts this test binary's one JVM (a process gets only one), with the game's jar and the
// recording hosts on its class path. Later calls do nothing.
void StartTestVm();

// Creates a host of the given class as the engine's current activity and returns it.
engine::java::JavaObject LaunchHost(std::string_view hostClass);

// The recording host's calls since the last take, one a line.
std::string TakeHostRecords();

// Sets a Java system property, as the game's configuration does for the desktop SDK.
void SetJavaProperty(const std::string& name, const std::string& value);

inline constexpr std::string_view kRecordingHost = "games.pipeball.testing.RecordingHost";
inline constexpr std::string_view kBareHost = "games.pipeball.testing.BareHost";

}  // namespace pipeball::testing
