#pragma once

#include <cstddef>

// In-place ROT13 over `length` bytes: ASCII letters move 13 places, other bytes stay. The two
// names do the same thing; applying either twice gives the input back.
extern "C" {
void rot13_encryption(char* buffer, size_t length);
void rot13_decryption(char* buffer, size_t length);
}
