#pragma once

// Registers the game's scenes by build index: the start-up scene and the game scene "Main" (1).
void RegisterGameScenes();
