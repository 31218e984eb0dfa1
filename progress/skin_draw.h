#pragma once

// The skin and the background to load, resolved the same way by the ball (each time it loads its
// skin) and by the run controller (when its scene starts): the current index, or with the random
// mode on a uniform draw among the owned indexes below the shop's count. The result is stored as
// both the selected and the current index before it is returned.
int ResolveBallIndexToLoad();
int ResolveBgIndexToLoad();
