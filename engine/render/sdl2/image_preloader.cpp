/*
 * Passes decoded surfaces from one background thread to the caller under a single mutex. start()
 * fills the list and launches run(), which moves each waiting picture to Decoding and then to
 * Decoded. take() claims a picture and marks it Gone, which also tells run() to skip it. finish()
 * stops and joins the thread and frees the surfaces still held; after it, take() returns null.
 */
#include "engine/render/sdl2/image_preloader.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine::image_preloader {
namespace {

enum class Stage { Waiting, Decoding, Decoded, Gone };

struct Picture {
    std::string path;
    Stage stage = Stage::Waiting;
    SDL_Surface* surface = nullptr;
};

struct Preloader {
    std::mutex mutex;
    std::condition_variable decoded;
    std::vector<Picture> pictures;
    std::thread thread;
    bool started = false;
    bool stopping = false;

    void run() {
        std::unique_lock<std::mutex> lock(mutex);
        for (Picture& picture : pictures) {
            if (stopping) break;
            if (picture.stage != Stage::Waiting) continue;
            picture.stage = Stage::Decoding;
            const std::string path = picture.path;
            // The lock is dropped while decoding so that take() can claim other pictures
            // meanwhile. The reference to the picture stays valid because the list is not resized
            // once the thread runs.
            lock.unlock();
            SDL_Surface* surface = IMG_Load(path.c_str());
            lock.lock();
            picture.surface = surface;
            picture.stage = Stage::Decoded;
            decoded.notify_all();
        }
    }
};

// Never destroyed: a joinable thread must not meet its destructor at exit.
Preloader& preloader() {
    static Preloader* only = new Preloader();
    return *only;
}

}  // namespace

void start(std::vector<std::string> fullPaths) {
    Preloader& p = preloader();
    std::lock_guard<std::mutex> lock(p.mutex);
    if (p.started || fullPaths.empty()) return;
    p.started = true;
    // SDL_image sets up its PNG reader on first use; done here, before the thread, so that the
    // two threads never race to do it.
    IMG_Init(IMG_INIT_PNG);
    for (std::string& path : fullPaths) p.pictures.push_back({std::move(path)});
    p.thread = std::thread([&p] { p.run(); });
}

SDL_Surface* take(const std::string& fullPath) {
    Preloader& p = preloader();
    std::unique_lock<std::mutex> lock(p.mutex);
    for (Picture& picture : p.pictures) {
        if (picture.path != fullPath || picture.stage == Stage::Gone) continue;
        if (picture.stage == Stage::Waiting) {
            picture.stage = Stage::Gone;
            lock.unlock();
            return IMG_Load(fullPath.c_str());
        }
        // The picture is Decoding or Decoded here, and run() completes one it has begun even when
        // stopping is set. A failed decode also becomes Decoded, with a null surface.
        p.decoded.wait(lock, [&] { return picture.stage == Stage::Decoded; });
        picture.stage = Stage::Gone;
        SDL_Surface* surface = picture.surface;
        picture.surface = nullptr;
        return surface;
    }
    return nullptr;
}

void finish() {
    Preloader& p = preloader();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        p.stopping = true;
    }
    // Joined without holding the lock: run() needs the mutex to store the picture it is decoding,
    // so keeping it here would block both threads for good.
    if (p.thread.joinable()) p.thread.join();
    std::lock_guard<std::mutex> lock(p.mutex);
    for (Picture& picture : p.pictures) {
        if (picture.surface) SDL_FreeSurface(picture.surface);
        picture.surface = nullptr;
        picture.stage = Stage::Gone;
    }
}

}  // namespace engine::image_preloader
