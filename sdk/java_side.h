#pragma once

#include <functional>
#include <string_view>

// Whether the game has a Java side to talk to: set once the host activity is up (on the desktop
// by StartDesktopJava). Without it the SDK interface only logs what it would ask for.
bool JavaSideReady();
void SetJavaSideReady(bool ready);

// A window run starts the Java side on a thread of its own while the scenes open and the first
// frames are drawn. Meanwhile the Java side is "starting": the SDK interface keeps the game's
// requests until the engine's thread hears how the start went (SetJavaSideReady), and a question
// that needs the Java side's answer waits for it through `waitForStart`, which must end by
// setting the outcome. Engine thread only, like every call into the SDK.
bool JavaSideStarting();
void SetJavaSideStarting(std::function<void()> waitForStart);
// Blocks until the start's outcome is known, for `question`, which the start-up trace names.
void WaitForJavaSide(std::string_view question);
