/*
 * Reads numbers strictly: the whole text must be a number of the expected form, or the result is
 * empty.
 */
#include "hosts/desktop/number_text.h"

#include <cctype>
#include <charconv>
#include <string>

namespace desktop {
namespace {
// std::isdigit is undefined for a negative char, hence the cast.
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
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
    // Empty text has no digits and returns here, before text[0] is read below.
    if (digits == 0 || i != text.size()) return std::nullopt;
    // from_chars rejects a leading '+', so it is dropped here.
    std::string_view body = text[0] == '+' ? text.substr(1) : text;
    double value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (error != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return value;
}

std::optional<long long> readWholeNumber(std::string_view text, long long limit) {
    if (text.empty()) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (!isDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after each digit, so a long text stops before it can overflow: with limit 9,
        // "12" gives 1, then 12, and is refused.
        if (value > limit) return std::nullopt;
    }
    return value;
}

}  // namespace desktop
