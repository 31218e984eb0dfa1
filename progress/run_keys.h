#pragma once

#include <string_view>

// Keys of the run in the plain settings store (not the scrambled one).
namespace RunKeys {
// The rubies of the crashed run, the starting count of the next run; 0 after going home.
inline constexpr const char* kRePlayRuby = "RePlayRuby";
inline constexpr const char* kResurrectionCount = "ResurrectionCount";

// Whether the game keeps the key as a plain int: a tool that mends the store must write it so.
inline bool IsPlain(std::string_view key) {
    return key == kRePlayRuby || key == kResurrectionCount;
}
}  // namespace RunKeys
