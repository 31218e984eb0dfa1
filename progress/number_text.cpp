/*
 * Converts numbers to text and back through two templates, one for each direction, with the public
 * functions as thin typed wrappers. Parsing reports failure as an empty optional and leaves the
 * caller to choose the error.
 */
#include "progress/number_text.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "platform/chars.h"

namespace {

template <typename Real>
std::string RealText(Real value) {
    // The special values are spelled here and never reach ToChars, so their text is the same
    // everywhere.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = engine::ToChars(std::begin(buffer), std::end(buffer), value);
    return std::string(buffer, result.ptr);
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto result = engine::FromChars(text.data(), end, value);
    // Both checks are needed: the error code covers text with no number or one out of range, the
    // end pointer covers a remainder, as in "12x".
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string RoundTripText(double value) {
    return RealText(value);
}
std::string RoundTripText(float value) {
    return RealText(value);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return ParseWhole<std::int32_t>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}
