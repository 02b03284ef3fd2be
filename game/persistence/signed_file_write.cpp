#include "game/persistence/signed_file_write.h"

#include <cstdio>

#include "game/persistence/atomic_file_write.h"
#include "game/persistence/file_signature.h"

namespace {

std::optional<SignedWriteStep> g_stopAfter;

bool stopsAfter(SignedWriteStep step) {
    return g_stopAfter == step;
}

void removeStaged(const std::string& path) {
    std::remove(temporaryPathFor(path).c_str());
}

}  // namespace

bool writeSignedFile(const std::string& dataPath, const std::string& signaturePath,
                     std::string_view bytes) {
    if (!stageFile(dataPath, bytes)) return false;
    if (stopsAfter(SignedWriteStep::DataStaged)) return false;
    std::string signature;
    if (!FileSignature::signatureFor(bytes, signature) || !stageFile(signaturePath, signature)) {
        removeStaged(dataPath);
        return false;
    }
    if (stopsAfter(SignedWriteStep::SignatureStaged)) return false;
    if (!commitStagedFile(dataPath)) {
        removeStaged(dataPath);
        removeStaged(signaturePath);
        return false;
    }
    if (stopsAfter(SignedWriteStep::DataRenamed)) return false;
    // A staged signature that cannot be renamed stays: the next test may still finish the write.
    return commitStagedFile(signaturePath);
}

bool testSignedFile(const std::string& dataPath, const std::string& signaturePath) {
    if (FileSignature::testFileSignature(dataPath, signaturePath)) return true;
    if (!FileSignature::testFileSignature(dataPath, temporaryPathFor(signaturePath))) return false;
    // The staged signature vouches for the data even where the folder refuses the rename now.
    commitStagedFile(signaturePath);
    return true;
}

void stopSignedWritesAfterForTesting(std::optional<SignedWriteStep> step) {
    g_stopAfter = step;
}
