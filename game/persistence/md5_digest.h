#pragma once

#include <cstddef>
#include <string>

// MD5 (RFC 1321) of `size` bytes as 32 lowercase hexadecimal digits. Always true: the digest is
// our own and cannot fail (the result stays for the callers that check it).
bool md5Hex(const unsigned char* data, size_t size, std::string& hex);
