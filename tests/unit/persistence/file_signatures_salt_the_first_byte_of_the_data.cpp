/*
 * Checks file signatures from the bottom up: the plain MD5 digest, the folding of a salt into a
 * one-byte mask, the digest of data whose first byte is XORed with that mask, and finally the
 * signature file, which holds a decimal salt and a hex digest. Expected digests come from md5Of
 * over bytes masked by hand, so the salted tests lean on the plain digest being right. The tests
 * that write their own signature files first ask hashOfFile for a digest under a known salt, then
 * join the two as text.
 */
#include "engine/data/atomic_file_write.h"
#include "game/persistence/file_signature.h"
#include "game/persistence/md5_digest.h"
#include "unit/persistence/persistence_test.h"

namespace {
std::string md5Of(const std::string& bytes) {
    std::string hex;
    EXPECT_TRUE(md5Hex(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hex));
    return hex;
}
}  // namespace

class FileSignatures : public PersistenceTest {
  protected:
    std::string dataPath() const { return writableDir + "data.bin"; }
    std::string signaturePath() const { return writableDir + ".data.bin"; }
};

TEST_F(FileSignatures, Md5GivesTheRfcDigestsInLowercaseHex) {
    EXPECT_EQ(md5Of(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Of("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5Of("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST_F(FileSignatures, TheMaskIsTheXorOfTheSaltsFourBytes) {
    // Worked: 0x01020304 gives 0x01 ^ 0x02 ^ 0x03 ^ 0x04 = 0x04. Four equal bytes cancel to 0, and
    // 2147483647 is 0x7fffffff, where two 0xff cancel and 0x7f ^ 0xff leaves 0x80.
    const std::pair<unsigned int, unsigned char> cases[] = {
        {0, 0x00},          {0xff, 0xff},       {0x01020304, 0x04},
        {0x11111111, 0x00}, {2147483647, 0x80}, {0x80000000u, 0x80},
    };
    for (const auto& [salt, mask] : cases) EXPECT_EQ(FileSignature::saltMask(salt), mask) << salt;
}

TEST_F(FileSignatures, TheDigestCoversTheFileWithItsFirstByteMasked) {
    writeFile(dataPath(), "hello");
    std::string digest;
    ASSERT_TRUE(FileSignature::hashOfFile(dataPath(), digest, 0x01020304));
    EXPECT_EQ(digest, md5Of(std::string("l") + "ello"));  // 'h' ^ 0x04
    // This salt folds to mask 0, so the digest is that of the unchanged bytes.
    ASSERT_TRUE(FileSignature::hashOfFile(dataPath(), digest, 0x11111111));
    EXPECT_EQ(digest, md5Of("hello"));
    // An empty file has no first byte to mask: hashing still succeeds, and the salt makes no
    // difference.
    writeFile(dataPath(), "");
    ASSERT_TRUE(FileSignature::hashOfFile(dataPath(), digest, 12345));
    EXPECT_EQ(digest, md5Of(""));
}

TEST_F(FileSignatures, AFileThatCannotBeReadLeavesTheDigestUntouched) {
    std::string digest = "unchanged";
    EXPECT_FALSE(FileSignature::hashOfFile(writableDir + "missing", digest, 1));
    // A folder is a path that exists but cannot be read as a file, a different failure from a
    // missing one.
    std::filesystem::create_directory(writableDir + "folder");
    EXPECT_FALSE(FileSignature::hashOfFile(writableDir + "folder", digest, 1));
    EXPECT_EQ(digest, "unchanged");
}

TEST_F(FileSignatures, BytesAShortReadMissedCountAsZeros) {
    const unsigned char read[] = {'a', 'b'};
    std::string digest;
    // Two bytes were read of an expected four, so the digest must cover four bytes, the last two
    // being zeros.
    ASSERT_TRUE(FileSignature::hashOfReadBytes(read, 2, 4, digest, 0x01));
    EXPECT_EQ(digest, md5Of(std::string("`b\0\0", 4)));  // 'a' ^ 0x01
    ASSERT_TRUE(FileSignature::hashOfReadBytes(read, 0, 3, digest, 0x01));
    EXPECT_EQ(digest, md5Of(std::string(3, '\0')));  // nothing read: nothing masked
}

TEST_F(FileSignatures, AWrittenSignatureTestsValidUntilTheDataChanges) {
    writeFile(dataPath(), "progress");
    FileSignature::writeFileSignature(dataPath(), signaturePath());
    EXPECT_TRUE(FileSignature::testFileSignature(dataPath(), signaturePath()));
    // Once the write is done, no staged file may be left behind for the signature.
    EXPECT_TRUE(engine::stagedFilesFor(signaturePath()).empty());
    // The length stays the same and one letter changes case, so the content alone has to give the
    // change away.
    writeFile(dataPath(), "Progress");
    EXPECT_FALSE(FileSignature::testFileSignature(dataPath(), signaturePath()));
    removeFile(dataPath());
    EXPECT_FALSE(FileSignature::testFileSignature(dataPath(), signaturePath()));
}

TEST_F(FileSignatures, NoSignatureIsWrittenForAMissingDataFile) {
    FileSignature::writeFileSignature(dataPath(), signaturePath());
    EXPECT_FALSE(exists(signaturePath()));
    EXPECT_FALSE(FileSignature::testFileSignature(dataPath(), signaturePath()));
}

TEST_F(FileSignatures, SaltsBeyondIntReadClampedInsteadOfOverflowing) {
    writeFile(dataPath(), "progress");
    std::string digest;
    // A salt too large for an int must read as INT_MAX, and one too small as INT_MIN, whose bits
    // are 0x80000000. The digests are therefore made with those limits, while the files carry the
    // overlong numbers.
    ASSERT_TRUE(FileSignature::hashOfFile(dataPath(), digest, 2147483647u));
    writeFile(signaturePath(), "99999999999999999999999\n" + digest + "\n");
    EXPECT_TRUE(FileSignature::testFileSignature(dataPath(), signaturePath()));
    ASSERT_TRUE(FileSignature::hashOfFile(dataPath(), digest, 0x80000000u));
    writeFile(signaturePath(), "-99999999999999999999999\n" + digest + "\n");
    EXPECT_TRUE(FileSignature::testFileSignature(dataPath(), signaturePath()));
}

TEST_F(FileSignatures, TokensMaySitOnOneLineOrBeSeparatedByAnyWhiteSpace) {
    writeFile(dataPath(), "progress");
    std::string digest;
    ASSERT_TRUE(FileSignature::hashOfFile(dataPath(), digest, 77));
    // Leading blanks, a tab between the tokens and no final newline must all be accepted.
    writeFile(signaturePath(), "  77 \t " + digest);
    EXPECT_TRUE(FileSignature::testFileSignature(dataPath(), signaturePath()));
}

TEST_F(FileSignatures, ASignatureFileLargerThanAnyWeWriteIsRejected) {
    writeFile(dataPath(), "progress");
    std::string digest;
    ASSERT_TRUE(FileSignature::hashOfFile(dataPath(), digest, 77));
    const std::string valid = "77\n" + digest + "\n";
    // The padding is white space, which may surround the tokens, so the size is what gets this
    // file rejected; the same text without it passes below.
    writeFile(signaturePath(), valid + std::string(FileSignature::kMaxSignatureFileSize, ' '));
    EXPECT_FALSE(FileSignature::testFileSignature(dataPath(), signaturePath()));
    writeFile(signaturePath(), valid);
    EXPECT_TRUE(FileSignature::testFileSignature(dataPath(), signaturePath()));
}
