#pragma once

// What a recording keeps of the Java side's start (see desktop_java.h), for a replay to start it
// where the recorded run did.
inline constexpr const char* kDesktopJavaConnected = "the desktop Java side connected";
inline constexpr const char* kJavaSideDidNotStart = "the Java side did not start";
inline constexpr const char* kJavaSideStarting = "the Java side is starting";
