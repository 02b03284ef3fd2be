/*
 * Runs one buffer through an EVP digest context in a single pass and spells the result out as
 * text.
 */
#include "game/persistence/md5_digest.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

bool md5Hex(const unsigned char* data, size_t size, std::string& hex) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), data, size) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
        return false;
    }
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        char pair[3];
        // Two digits per byte with the leading zero kept: 0x0a becomes 0a, so 16 bytes give 32
        // characters.
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        out += pair;
    }
    hex = out;
    return true;
}
