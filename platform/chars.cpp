/*
 * Turns floats and doubles into their shortest exact text and back, on top of printf and strtod.
 * Writing goes through Text, which deals with nan, infinity and zero itself, has Shortest find the
 * digits, lays them out by Plain and by Scientific and keeps the shorter; Write then copies the
 * result out if it fits. Reading first screens the start of the text, because strtod accepts more
 * than from_chars does, then maps strtod's outcome to an error code. The functions share no state
 * of their own.
 */
#include "platform/chars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace engine::by_hand {
namespace {

// The unused parameter picks the overload. A float has to be read back as a float: "1e-01" read as
// a double does not equal 0.1f.
double ReadBack(const char* text, double) {
    return std::strtod(text, nullptr);
}
float ReadBack(const char* text, float) {
    return std::strtof(text, nullptr);
}

// Significant digits (no point, no trailing zeros) and the power of ten of the first.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Tries one digit, then two, until the text reads back as the value; max_digits10 digits always
// do, which ends the loop. 0.25 fails with one digit and passes as "2.5e-01", giving digits "25"
// and exponent -1. The value must be finite, since the scan below stops only at an 'e'.
template <typename Real>
Decimal Shortest(Real value) {
    char text[64];
    for (int digits = 1;; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        if (digits >= std::numeric_limits<Real>::max_digits10 || ReadBack(text, value) == value) {
            break;
        }
    }
    Decimal decimal;
    const char* at = text;
    for (; *at != 'e'; ++at) {
        if (*at >= '0' && *at <= '9') decimal.digits += *at;
    }
    decimal.exponent = std::atoi(at + 1);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

std::string Scientific(const Decimal& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    const int power = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    if (power < 10) text += '0';
    return text + std::to_string(power);
}

// A whole number is written with all its digits, as it is exactly (as printf's %.0f does): a
// large one has more than its shortest form, "5084693962856102912", not "5084693962856103000".
template <typename Real>
std::string Plain(const Decimal& d, Real value) {
    const int size = static_cast<int>(d.digits.size());
    // Exponent -3 with digits "5" puts two zeros after the point: "0.005".
    if (d.exponent < 0) return "0." + std::string(-d.exponent - 1, '0') + d.digits;
    if (size <= d.exponent + 1) {
        // Room for the largest double, which has 309 digits before the point.
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
        return text;
    }
    return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
}

template <typename Real>
std::string Text(Real value) {
    // Taken from the sign bit, as a comparison with zero would lose the sign of -0.0.
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    const Decimal decimal = Shortest(std::fabs(value));
    const std::string plain = Plain(decimal, std::fabs(value));
    const std::string scientific = Scientific(decimal);
    // 10000 ties with "1e+04" and stays plain; 100000 is longer than "1e+05" and gives way to it.
    return sign + (plain.size() <= scientific.size() ? plain : scientific);
}

template <typename Real>
std::to_chars_result Write(char* first, char* last, Real value) {
    const std::string text = Text(value);
    // When the text does not fit, the buffer is left untouched. No terminating null is written.
    if (static_cast<std::ptrdiff_t>(text.size()) > last - first) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

template <typename Real>
std::from_chars_result Read(const char* first, const char* last, Real& value) {
    const char* body = first != last && *first == '-' ? first + 1 : first;
    if (body == last) return {first, std::errc::invalid_argument};
    // strtod needs a terminating null, which the caller's range need not have.
    std::string text(first, last);
    const char lead = *body;
    const bool number = IsDigit(lead) || lead == '.';
    // Lets "inf" and "nan" through; other words starting with these letters are refused below,
    // when strtod uses nothing.
    const bool word = std::strchr("iInN", lead) != nullptr;
    if (!number && !word) return {first, std::errc::invalid_argument};
    // "0x1p3" is a zero followed by other text to std::from_chars; strtod would read it whole.
    if (lead == '0' && last - body > 1 && (body[1] == 'x' || body[1] == 'X')) {
        text.resize(static_cast<std::size_t>(body - first) + 1);
    }
    // strtod sets errno on a range error but never clears it.
    errno = 0;
    char* end = nullptr;
    Real read = 0;
    if constexpr (std::is_same_v<Real, float>) {
        read = std::strtof(text.c_str(), &end);
    } else {
        read = std::strtod(text.c_str(), &end);
    }
    const std::ptrdiff_t used = end - text.c_str();
    if (used == 0) return {first, std::errc::invalid_argument};
    // ERANGE can also come with a tiny but usable result, which is kept; only overflow to infinity
    // or underflow to zero is refused.
    if (errno == ERANGE && (std::isinf(read) || read == 0)) {
        return {first + used, std::errc::result_out_of_range};
    }
    value = read;
    return {first + used, std::errc()};
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, double value) {
    return Write(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, float value) {
    return Write(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Read(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return Read(first, last, value);
}

}  // namespace engine::by_hand
