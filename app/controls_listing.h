#pragma once

#include <ostream>

// Prints every clickable control of every scene, one a line: its object path and what a click
// calls. Builds each scene with the store in memory, so nothing on disk changes.
int ListControls(std::ostream& out);
