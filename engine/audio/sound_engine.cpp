/*
 * Gives each sound an id, logs it and hands it to the current backend, which gets the same id
 * again from stopEffect. A silent backend fills in when none is set, so backend_ is never null and
 * the calls go through unchecked. Ids keep counting when the backend is swapped.
 */
#include "engine/audio/sound_engine.h"

#include "engine/base/event_log.h"
#include "engine/data/file_utils.h"

namespace engine {
namespace {
class SilentBackend : public AudioBackend {
  public:
    void preload(const std::string&) override {}
    void play(unsigned, const std::string&, bool) override {}
    void stop(unsigned) override {}
    bool isPlaying(unsigned) const override { return false; }
    void pauseAll() override {}
    void resumeAll() override {}
    void stopAll() override {}
};
}  // namespace

SoundEngine::SoundEngine() : backend_(std::make_unique<SilentBackend>()) {}

SoundEngine& SoundEngine::shared() {
    static SoundEngine engine;
    return engine;
}

void SoundEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Must be read before the move below, which leaves backend null.
    silent_ = !backend;
    backend_ = backend ? std::move(backend) : std::make_unique<SilentBackend>();
}

// The silent backend reads no file, so a run without sound looks none up (a file system call
// for every sound played).
std::string SoundEngine::pathFor(const std::string& name) const {
    return silent_ ? std::string() : FileUtils::shared().fullPathForFilename(name);
}

std::string SoundEngine::logName(const std::string& name) {
    // Without a slash, npos + 1 wraps to 0 and the whole name stays; sfx/jump.ogg ends up as jump.
    std::string base = name.substr(name.find_last_of('/') + 1);
    const auto dot = base.rfind('.');
    if (dot != std::string::npos) base.erase(dot);
    return base;
}

void SoundEngine::preloadEffect(const std::string& name) {
    backend_->preload(pathFor(name));
}

unsigned SoundEngine::playEffect(const std::string& name, bool loop) {
    const unsigned id = nextId_;
    // After 0xFFFFFFFE comes 1, so the wrap skips 0xFFFFFFFF and 0, the two values stopEffect
    // ignores.
    nextId_ = (nextId_ >= 0xFFFFFFFEu) ? 1 : nextId_ + 1;
    if (EventLog::isOn()) EventLog::write("sound " + logName(name) + (loop ? " loop" : ""));
    backend_->play(id, pathFor(name), loop);
    return id;
}

void SoundEngine::stopEffect(unsigned id) {
    if (id == 0 || id == 0xFFFFFFFFu) return;
    backend_->stop(id);
}

void SoundEngine::stopAllEffects() {
    backend_->stopAll();
}
void SoundEngine::pauseAllEffects() {
    backend_->pauseAll();
}
void SoundEngine::resumeAllEffects() {
    backend_->resumeAll();
}

}  // namespace engine
