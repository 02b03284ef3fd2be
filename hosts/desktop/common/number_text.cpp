#include "hosts/desktop/common/number_text.h"

#include <cctype>
#include <charconv>
#include <string>

namespace desktop {
namespace {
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
        if (value > limit) return std::nullopt;
    }
    return value;
}

std::string decimalText(double value) {
    char text[400];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    std::string out(text, end);
    return out == "-0" ? "0" : out;
}

std::string decimalText(double value, const std::function<bool(double readBack)>& reproduces) {
    char text[64];
    const float single = static_cast<float>(value);
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, single, std::chars_format::fixed);
    if (error == std::errc()) {
        std::string shorter(text, end);
        if (shorter == "-0") shorter = "0";
        const std::optional<double> back = readDecimal(shorter);
        if (back && reproduces(*back)) return shorter;
    }
    return decimalText(value);
}

}  // namespace desktop
