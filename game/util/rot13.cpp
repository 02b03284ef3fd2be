/*
 * Swaps the alphabet's halves in place, so one loop serves both names: 'A' becomes 'N' by adding
 * 13, and 'N' returns by subtracting it.
 */
#include "game/util/rot13.h"

extern "C" {

void rot13_encryption(char* buffer, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        const unsigned char ch = static_cast<unsigned char>(buffer[i]);
        if ((ch >= 'A' && ch <= 'M') || (ch >= 'a' && ch <= 'm')) {
            buffer[i] = static_cast<char>(ch + 13);
        } else if ((ch >= 'N' && ch <= 'Z') || (ch >= 'n' && ch <= 'z')) {
            buffer[i] = static_cast<char>(ch - 13);
        }
    }
}

void rot13_decryption(char* buffer, size_t length) {
    rot13_encryption(buffer, length);
}
}
