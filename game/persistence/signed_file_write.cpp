#include "game/persistence/signed_file_write.h"

#include "engine/data/atomic_file_write.h"
#include "game/persistence/file_signature.h"

bool writeSignedFile(const std::string& dataPath, const std::string& signaturePath,
                     std::string_view bytes) {
    const std::string stagedData = engine::stageFile(dataPath, bytes);
    if (stagedData.empty()) return false;
    std::string signature, stagedSignature;
    if (FileSignature::signatureFor(bytes, signature))
        stagedSignature = engine::stageFile(signaturePath, signature);
    if (stagedSignature.empty()) {
        engine::discardStagedFile(stagedData);
        return false;
    }
    if (!engine::commitStagedFile(stagedData, dataPath)) {
        engine::discardStagedFile(stagedData);
        engine::discardStagedFile(stagedSignature);
        return false;
    }
    // A staged signature that cannot be renamed stays: the next test may still finish the write.
    return engine::commitStagedFile(stagedSignature, signaturePath);
}

bool testSignedFile(const std::string& dataPath, const std::string& signaturePath) {
    if (FileSignature::testFileSignature(dataPath, signaturePath)) return true;
    for (const std::string& staged : engine::stagedFilesFor(signaturePath)) {
        if (!FileSignature::testFileSignature(dataPath, staged)) continue;
        // The staged signature vouches for the data even where the folder refuses the rename now.
        engine::commitStagedFile(staged, signaturePath);
        return true;
    }
    return false;
}

bool recoverSignedFile(const std::string& dataPath, const std::string& signaturePath) {
    const bool isSigned = testSignedFile(dataPath, signaturePath);
    for (const std::string& staged : engine::stagedFilesFor(dataPath))
        engine::discardStagedFile(staged);
    for (const std::string& staged : engine::stagedFilesFor(signaturePath)) {
        // Still there after testSignedFile, one that vouches for the data could not be renamed:
        // it stays the data's only signature.
        if (!FileSignature::testFileSignature(dataPath, staged)) engine::discardStagedFile(staged);
    }
    return isSigned;
}
