#pragma once

#include <charconv>
#include <concepts>
#include <system_error>

// std::to_chars and std::from_chars, for reals too. The web build's C++ library (Debian
// emscripten's libc++) has them for integers only; there reals take the same texts by hand
// (chars.cpp), so a save or a script reads and writes alike in both builds.
namespace engine {

namespace by_hand {
// The fewest significant digits that read back as exactly `value`, in plain or exponent form,
// whichever is shorter (plain on a tie): std::to_chars's text.
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, float value);
// A decimal real as std::from_chars reads it: no blank, plus sign or hexadecimal prefix first;
// out of range leaves `value` as it was.
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
}  // namespace by_hand

#if defined(__cpp_lib_to_chars) || !defined(__EMSCRIPTEN__)
inline constexpr bool kLibraryHasRealChars = true;
#else
inline constexpr bool kLibraryHasRealChars = false;
#endif

template <typename Number>
std::to_chars_result ToChars(char* first, char* last, Number value) {
    if constexpr (std::floating_point<Number> && !kLibraryHasRealChars) {
        return by_hand::ToChars(first, last, value);
    } else {
        return std::to_chars(first, last, value);
    }
}

template <typename Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value) {
    if constexpr (std::floating_point<Number> && !kLibraryHasRealChars) {
        return by_hand::FromChars(first, last, value);
    } else {
        return std::from_chars(first, last, value);
    }
}

}  // namespace engine
