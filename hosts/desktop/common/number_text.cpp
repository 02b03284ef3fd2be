#include "hosts/desktop/common/number_text.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

// The C++ library of the browser build has no from_chars or to_chars for floating point: there
// the C library's strtod (correctly rounded in glibc and musl alike, in the "C" locale the
// program never leaves) reads, and printf writes with as few fraction digits as read back.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define MILKATOS_FLOAT_CHARCONV 1
#else
#define MILKATOS_FLOAT_CHARCONV 0
#endif

namespace desktop {
namespace {
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A whole, checked number: false when `body` is not all of one.
bool parseDouble(std::string_view body, double& value) {
#if MILKATOS_FLOAT_CHARCONV
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    return error == std::errc() && end == body.data() + body.size();
#else
    const std::string text(body);
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
#endif
}

// `value` in fixed notation in the fewest digits that read back as exactly `value` (a float's
// own digits when `single`).
std::string shortestFixed(double value, bool single) {
#if MILKATOS_FLOAT_CHARCONV
    char text[400];
    const auto [end, error] =
        single ? std::to_chars(text, text + sizeof text, static_cast<float>(value),
                               std::chars_format::fixed)
               : std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(text, end);
#else
    char text[400];
    for (int digits = 0; digits < 340; ++digits) {
        std::snprintf(text, sizeof text, "%.*f", digits, value);
        const double back = std::strtod(text, nullptr);
        if (single ? static_cast<float>(back) == static_cast<float>(value) : back == value) break;
    }
    return text;
#endif
}
}  // namespace

std::optional<double> readDecimal(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0 || i != text.size()) return std::nullopt;
    // from_chars rejects a leading '+', so it is dropped here.
    std::string_view body = text[0] == '+' ? text.substr(1) : text;
    double value = 0;
    if (!parseDouble(body, value)) return std::nullopt;
    return value;
}

std::optional<long long> readWholeNumber(std::string_view text, long long limit) {
    if (text.empty()) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (!isDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit) return std::nullopt;
    }
    return value;
}

std::string decimalText(double value) {
    const std::string out = shortestFixed(value, false);
    return out == "-0" ? "0" : out;
}

std::string decimalText(double value, const std::function<bool(double readBack)>& reproduces) {
    std::string shorter = shortestFixed(value, true);
    if (shorter == "-0") shorter = "0";
    const std::optional<double> back = readDecimal(shorter);
    if (back && reproduces(*back)) return shorter;
    return decimalText(value);
}

}  // namespace desktop
