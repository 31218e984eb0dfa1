#include "app/window_run.h"

#include <iostream>

#ifndef PIPEBALL_HAVE_DESKTOP

int RunWindow(const Options&) {
    std::cerr << "pipeball: this build has no window; try: pipeball --headless --autoplay "
                 "--seconds 60\n";
    return 1;
}

#endif
