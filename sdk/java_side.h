#pragma once

// Whether the game has a Java side to talk to: set once the host activity is up (on the desktop
// by StartDesktopJava). Without it the SDK interface only logs what it would ask for.
bool JavaSideReady();
void SetJavaSideReady(bool ready);
// Whether calls may go to the Java side itself: it is ready, and this is no replay, whose Java
// side is the recording (a replay's readiness follows the recorded run's).
bool JavaSideCallable();

// A window run starts the Java side on a thread of its own while the scenes open and the first
// frames are drawn. Meanwhile the Java side is "starting": the SDK interface keeps the game's
// requests and holds the questions that need the Java side's answer until the engine's thread
// hears how the start went (SetJavaSideReady); nothing waits for it. Engine thread only, like
// every call into the SDK.
bool JavaSideStarting();
void SetJavaSideStarting();
