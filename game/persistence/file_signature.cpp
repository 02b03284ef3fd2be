/*
 * Signs a data file with a salted MD5 and later checks the file against it. The salt is stored in
 * plain text beside the digest, so testFileSignature can repeat the calculation on the current
 * content. Both hashOfFile and signatureFor end in hashOfReadBytes, so a signature made from bytes
 * in memory matches one made from a file with the same bytes.
 */
#include "game/persistence/file_signature.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <sstream>
#include <vector>

#include "engine/data/atomic_file_write.h"
#include "game/persistence/md5_digest.h"
#include "game/persistence/number_text.h"

namespace {

using FilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

// The file closes itself on every return path; a null one is skipped by unique_ptr.
FilePtr openForReading(const std::string& path) {
    return FilePtr(std::fopen(path.c_str(), "rb"), &std::fclose);
}

// A directory opens for reading too, and reports a length that is no file's.
bool isRegularFile(FILE* file) {
    struct stat info;
    return ::fstat(::fileno(file), &info) == 0 && S_ISREG(info.st_mode);
}

// Rewinds to the start, because the callers read right after measuring. Any failure comes back
// negative.
long lengthOf(FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long length = std::ftell(file);
    if (std::fseek(file, 0, SEEK_SET) != 0) return -1;
    return length;
}

// The two lines of a signature file.
std::string signatureLines(long salt, const std::string& digest) {
    // At most 44 bytes: ten digits of salt, 32 of digest and two line ends.
    return std::to_string(salt) + "\n" + digest + "\n";
}

// The signature file's text, or false when it is missing, unreadable or too large to be ours.
bool readSignatureText(const std::string& path, std::string& text) {
    FilePtr file = openForReading(path);
    if (!file || !isRegularFile(file.get())) return false;
    const long length = lengthOf(file.get());
    if (length < 0 || length > FileSignature::kMaxSignatureFileSize) return false;
    text.assign(static_cast<size_t>(length), '\0');
    // Cuts the text to what was really read, so a short read leaves no zero bytes at its end.
    text.resize(std::fread(text.data(), 1, text.size(), file.get()));
    return true;
}

}  // namespace

unsigned char FileSignature::saltMask(unsigned int salt) {
    // For salt 0x12345678 this is 0x12 ^ 0x34 ^ 0x56 ^ 0x78 = 0x08.
    return static_cast<unsigned char>((salt ^ (salt >> 8) ^ (salt >> 16) ^ (salt >> 24)) & 0xff);
}

bool FileSignature::hashOfFile(const std::string& path, std::string& digest, unsigned int salt) {
    FilePtr file = openForReading(path);
    if (!file || !isRegularFile(file.get())) return false;
    const long length = lengthOf(file.get());
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (length < 0 || length > kMaxDataFileSize) return false;
    std::vector<unsigned char> buffer;
    try {
        buffer.resize(static_cast<size_t>(length));
    } catch (const std::bad_alloc&) {
        return false;
    }
    // A short read is no failure here: both counts are passed on and the rest is hashed as zeros.
    const size_t read = std::fread(buffer.data(), 1, buffer.size(), file.get());
    file.reset();
    return hashOfReadBytes(buffer.data(), read, buffer.size(), digest, salt);
}

bool FileSignature::hashOfReadBytes(const unsigned char* read, size_t readCount, size_t length,
                                    std::string& digest, unsigned int salt) {
    std::vector<unsigned char> buffer;
    try {
        buffer.assign(length, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::copy_n(read, std::min(readCount, length), buffer.begin());
    // Changes the copy, not the caller's bytes. Empty data has no first byte to mix, so its digest
    // is the same under every salt.
    if (readCount > 0 && length > 0) buffer[0] ^= saltMask(salt);
    return md5Hex(buffer.data(), buffer.size(), digest);
}

void FileSignature::writeFileSignature(const std::string& dataPath,
                                       const std::string& signaturePath) {
    // lrand48 stays below 2^31, so the salt survives the cast here and the int parse in
    // testFileSignature.
    const long salt = lrand48();
    std::string digest;
    // An existing signature file stays as it was when hashing fails.
    if (!hashOfFile(dataPath, digest, static_cast<unsigned int>(salt))) return;
    engine::writeFileAtomically(signaturePath, signatureLines(salt, digest));
}

bool FileSignature::signatureFor(std::string_view bytes, std::string& text) {
    const long salt = lrand48();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::string digest;
    if (!hashOfReadBytes(data, bytes.size(), bytes.size(), digest, static_cast<unsigned int>(salt)))
        return false;
    text = signatureLines(salt, digest);
    return true;
}

bool FileSignature::testFileSignature(const std::string& dataPath,
                                      const std::string& signaturePath) {
    std::string text;
    if (!readSignatureText(signaturePath, text)) return false;
    std::istringstream tokens(text);
    std::string saltToken, signature;
    // A missing second token leaves the signature empty, which the last line rejects.
    tokens >> saltToken >> signature;
    const unsigned int salt = static_cast<unsigned int>(parseIntClamped(saltToken.c_str()));
    std::string digest;
    if (!hashOfFile(dataPath, digest, salt)) return false;
    return !signature.empty() && signature == digest;
}
