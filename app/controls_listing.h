#pragma once

#include <ostream>

#include "app/options.h"

// Prints every control of every scene, one a line: its object path and what a click calls. Each
// scene lists the controls a player can click at start, then those hidden or disabled until the
// game shows them, then its dialogs' controls as they are named while a dialog is shown. A
// control whose handlers are bound by a component that has not started yet names that component
// instead of guessing. Builds each scene, in the flavour of `options`, with the store in memory,
// so nothing on disk changes.
int ListControls(const Options& options, std::ostream& out);
