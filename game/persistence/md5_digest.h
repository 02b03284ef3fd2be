#pragma once

#include <cstddef>
#include <string>

// MD5 (RFC 1321) of `size` bytes as 32 lowercase hexadecimal digits. False, leaving `hex`
// untouched, when the digest library fails. The one place that names the digest library.
bool md5Hex(const unsigned char* data, size_t size, std::string& hex);
