#include <gtest/gtest.h>

#include "painter.h"

namespace {

// The painter's text keeps faces cached in Cairo and fontconfig until told to let them go.
class ReleaseArtCaches : public ::testing::Environment {
  public:
    void TearDown() override { art::releaseCaches(); }
};

const auto* const kRelease = ::testing::AddGlobalTestEnvironment(new ReleaseArtCaches);

}  // namespace
