#pragma once

#include <cstdint>

// The store channel a run controller is set up for; the flavour queries of Version decide
// behaviour, this only travels with the scene data.
enum class GameChannel : std::int32_t { XiaoMi = 0, Telmiro = 1, Other = 2 };
