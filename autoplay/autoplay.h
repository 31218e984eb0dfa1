#pragma once

#include <string>

// The autoplay bot: plays the game as a good player would, with the player's own controls. It
// starts runs from the home screen, revives through the rewarded video once a run when one is
// offered, and otherwise replays or goes home, for as long as the game runs.

// Puts the bot on an object of its own that survives scene loads, and starts a fresh tally.
void EnableAutoplay();
// One line of JSON: runs, best score, rubies collected, the highest scroll speed and the peak of
// live objects since the bot was enabled.
std::string AutoplaySummaryLine();
// The most scene objects alive at once since the bot was enabled.
int PeakLiveObjects();
