// On Android, SDL's activity runs the frame loop on its own thread and enters the game here,
// where the desktop launcher's thread calls GameLibrary.runFrameLoop. Compiled only for Android, so
// never on the machines this repository is developed on (see docs/android.md).
#if defined(__ANDROID__)

#include "jni_entry/library_game.h"

extern "C" __attribute__((visibility("default"))) int SDL_main(int, char**) {
    return library_game::RunFrameLoop();
}

#endif
