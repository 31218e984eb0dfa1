#pragma once

// Adds the run to the script's `dump`: state, score, rubies of the run, MOVE_SPEED, balance, best
// score, and the live bricks, rubies and fragments. Fields read null while no game scene is up.
void RegisterRunDump();
