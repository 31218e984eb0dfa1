#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Decimal texts of numbers as the settings store keeps them: the shortest text that parses back
// to exactly the same value, with "NaN", "Infinity" and "-Infinity" for the special values.
std::string RoundTripText(double value);
std::string RoundTripText(float value);

// The whole text must be the number; nothing when it is not (or is out of range).
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
