#pragma once

#include <cstddef>
#include <string_view>

// A skin or background index read from the store, checked against what the scene holds. A value
// out of range (an edited or damaged store, or one written by a build with more items) shows
// item 0 and is reported in the error log once; the stored value is left as it is until the
// player picks another item.
int UsableIndex(int stored, std::size_t count, std::string_view key);
