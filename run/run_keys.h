#pragma once

// Keys of the run in the plain settings store (not the scrambled one).
namespace RunKeys {
// The rubies of the crashed run, the starting count of the next run; 0 after going home.
inline constexpr const char* kRePlayRuby = "RePlayRuby";
inline constexpr const char* kResurrectionCount = "ResurrectionCount";
}  // namespace RunKeys
