#pragma once

#include <optional>
#include <string_view>

namespace desktop {

// A decimal number as a person writes it: an optional sign, digits, an optional fraction
// ("12", "-3.5", ".25"). No exponents, no "inf" or "nan", nothing after the last digit.
std::optional<double> readDecimal(std::string_view text);

// Digits only, no sign, at most `limit`.
std::optional<long long> readWholeNumber(std::string_view text, long long limit);

}  // namespace desktop
