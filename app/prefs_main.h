#pragma once

#include "app/options.h"

// `pipeball prefs ...`: reads and mends the data directory's scrambled store.
int RunPrefs(const Options& options);
