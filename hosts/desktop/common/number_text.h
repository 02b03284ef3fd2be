#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// A decimal number as a person writes it: an optional sign, digits, an optional fraction
// ("12", "-3.5", ".25"). No exponents, no "inf" or "nan", nothing after the last digit.
std::optional<double> readDecimal(std::string_view text);

// Digits only, no sign, at most `limit`.
std::optional<long long> readWholeNumber(std::string_view text, long long limit);

// `value` (finite) in the form readDecimal reads, in as few digits as give back exactly the same
// double.
std::string decimalText(double value);
// The fewest digits of the two forms for which `reproduces` holds of the number read back: the
// shortest text of `value` as a float when that is enough, else decimalText(value).
std::string decimalText(double value, const std::function<bool(double readBack)>& reproduces);

}  // namespace desktop
