#pragma once

// Adds the run to the script's `dump`: state, score, rubies of the run, MOVE_SPEED, balance, best
// score, the live bricks, rubies and fragments, the skin the ball wears, and the open panels and
// the prompt. Fields of the run read null while no game scene is up.
void RegisterRunDump();
