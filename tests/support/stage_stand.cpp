/*
 * Builds the benchmark stand on a freshly reset engine and takes it down again, stand first and
 * folder last.
 */
#include "support/stage_stand.h"

#include <filesystem>

#include "engine/data/file_utils.h"
#include "support/engine_fixture.h"

namespace milkatos::test {

BenchStand::BenchStand() {
    resetEngine();
    folder_ = makePrivateFolder("milkatos-bench");
    engine::FileUtils::shared().setWritablePath(folder_.empty() ? "/tmp/" : folder_);
    stand_ = new StageStand();
}

BenchStand::~BenchStand() {
    delete stand_;
    engine::Director::shared().reset();
    engine::AutoreleasePool::shared().drain();
    std::error_code ec;
    // Empty means the shared /tmp/ was in use, which must stay.
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

}  // namespace milkatos::test
