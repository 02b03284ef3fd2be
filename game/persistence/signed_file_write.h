#pragma once

#include <string>
#include <string_view>

// A data file and its signature file are replaced as a pair. Both new files are staged beside
// the old ones first (engine/data/atomic_file_write.h); then the data is renamed into place, then
// the signature. A crash before the data rename leaves the old pair; a crash between the renames
// leaves the new data beside its staged signature, which testSignedFile then renames into place;
// after both renames the new pair stands.

// Replaces the data file with `bytes`, signed. True when the data and its signature are both in
// place; false otherwise, the data file then untouched unless only the signature's rename failed.
bool writeSignedFile(const std::string& dataPath, const std::string& signaturePath,
                     std::string_view bytes);

// FileSignature::testFileSignature, first finishing a signed write that stopped between its
// renames: when the signature fails but a staged signature matches the data, it is renamed into
// place (the data counts as signed even when that rename fails).
bool testSignedFile(const std::string& dataPath, const std::string& signaturePath);

// testSignedFile, then the staged files that writes killed before their renames left beside the
// pair are removed. For a launch: no other write of the pair may be under way (the desktop
// program holds its save folder's lock for its whole life).
bool recoverSignedFile(const std::string& dataPath, const std::string& signaturePath);
