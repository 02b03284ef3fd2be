#pragma once

#include <optional>
#include <string>

namespace desktop {

// Bytes outside the unreserved set of a URL (letters, digits, "-._~") as %XX, UTF-8 as it is.
std::string percentEncoded(const std::string& text);

// The web page that posts `text` on the service a phone's share button names
// ("openTwitterPost", "openLINEPost", "openFacebookPost"); none for another name.
std::optional<std::string> shareAddress(const std::string& method, const std::string& text);

}  // namespace desktop
