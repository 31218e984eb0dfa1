#pragma once

#include <string>

// The engine's settings store as one text: every key with its kind and the exact bytes of its
// value (a float by its bits), so two stores compare byte for byte.
std::string StoreBytes();
