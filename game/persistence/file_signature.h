#pragma once

#include <string>
#include <string_view>

// The hidden two-line signature beside a data file: a salt from lrand48, then the MD5 of the
// data file with its first byte mixed with the salt. Guards the save file and the inventory.
class FileSignature {
  public:
    // The salted digest of the file's bytes. False, leaving `digest` untouched, when the file
    // cannot be opened or read into memory.
    static bool hashOfFile(const std::string& path, std::string& digest, unsigned int salt);
    // The salted digest over `length` bytes of which only the first `readCount` could be read:
    // the missing ones count as zeros.
    static bool hashOfReadBytes(const unsigned char* read, size_t readCount, size_t length,
                                std::string& digest, unsigned int salt);
    // Draws a new salt and signs the data file; nothing is written when the data file cannot be
    // hashed.
    static void writeFileSignature(const std::string& dataPath, const std::string& signaturePath);
    // The signature file's text for a data file holding `bytes`, under a new salt. False when the
    // digest cannot be computed.
    static bool signatureFor(std::string_view bytes, std::string& text);
    // Whether the signature file matches the data file's current content.
    static bool testFileSignature(const std::string& dataPath, const std::string& signaturePath);

    // The one-byte mask mixed into the first data byte: the XOR of the salt's four bytes.
    static unsigned char saltMask(unsigned int salt);
    // Larger signature files are malformed: the game writes at most 44 bytes.
    static constexpr long kMaxSignatureFileSize = 4096;
    // Larger data files are no save of ours and fail to hash, like a file that cannot be read.
    static constexpr long kMaxDataFileSize = 16L * 1024 * 1024;
};
