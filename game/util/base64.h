#pragma once

#include <cstddef>
#include <string>

// Exported from the shared library like the other plain helpers, but with C++ linkage: they
// take and return std::string, which a C caller could not use anyway.

// Base64 (RFC 4648 alphabet, "=" padding).
std::string base64_encode(const unsigned char* bytes, size_t length);
// Stops at the first "=" or at the first character outside the alphabet; a trailing partial
// group yields the whole bytes it holds.
std::string base64_decode(const std::string& text);
