#pragma once

// Whether the game has a Java side to talk to: set once the host activity is up (on the desktop
// by StartDesktopJava). Without it the SDK interface only logs what it would ask for.
bool JavaSideReady();
void SetJavaSideReady(bool ready);
