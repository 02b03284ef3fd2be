/*
 * Keeps a page-side object of decoded buffers by path and playing sources by id, and turns each
 * WebAudio call into a call on it. The constructor creates that object, which the other calls rely
 * on. A play goes through decode, then either starts from the buffer or queues a start on the
 * path's pending list. An entry in the sources table, a node or the word "pending", is what counts
 * as playing.
 */
#include "engine/audio/web/web_audio.h"

#include <emscripten.h>

// The page's side, kept on Module.milkatosAudio: the context, the decoded buffers by path and
// the playing sources by id.
// clang-format off
EM_JS(void, milkatos_audio_init, (), {
    if (Module.milkatosAudio) return;
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    const audio = { context: Context ? new Context() : null, buffers: {}, pending: {}, sources: {},
                    muted: false, paused: false };
    if (audio.context) {
        audio.gain = audio.context.createGain();
        audio.gain.connect(audio.context.destination);
    }
    audio.decode = function(path) {
        // A path is skipped when its buffer is ready or its decode is under way. A failed decode
        // leaves neither, so the next play or preload tries again.
        if (!audio.context || audio.buffers[path] || audio.pending[path]) return;
        let bytes;
        try { bytes = FS.readFile(path); } catch (e) { console.warn("no sound at " + path); return; }
        audio.pending[path] = [];
        // decodeAudioData detaches the buffer it is given, so it gets a copy holding just the
        // file's bytes.
        audio.context.decodeAudioData(bytes.slice().buffer, function(buffer) {
            // Stored before the waiting starts run, because start() looks the buffer up by path.
            audio.buffers[path] = buffer;
            const waiting = audio.pending[path];
            delete audio.pending[path];
            for (const start of waiting) start();
        }, function() { delete audio.pending[path]; console.warn("cannot decode " + path); });
    };
    audio.start = function(id, path, loop) {
        const buffer = audio.buffers[path];
        if (!buffer) return;
        const source = audio.context.createBufferSource();
        source.buffer = buffer;
        source.loop = loop;
        source.connect(audio.gain);
        // Only the source still registered under the id may clear it, so a late end event cannot
        // remove a newer sound with the same id.
        source.onended = function() { if (audio.sources[id] === source) delete audio.sources[id]; };
        audio.sources[id] = source;
        source.start();
    };
    Module.milkatosAudio = audio;
});

EM_JS(void, milkatos_audio_preload, (const char* path), {
    Module.milkatosAudio.decode(UTF8ToString(path));
});

EM_JS(void, milkatos_audio_play, (unsigned id, const char* path, int loop), {
    const audio = Module.milkatosAudio;
    if (!audio.context) return;
    const file = UTF8ToString(path);
    audio.decode(file);
    if (audio.buffers[file]) {
        audio.start(id, file, !!loop);
    } else if (audio.pending[file]) {
        // The marker makes the id count as playing and lets it be stopped before it has a source.
        audio.sources[id] = "pending";
        audio.pending[file].push(function() {
            // A stop during decoding has deleted the marker, so the sound then never starts.
            if (audio.sources[id] === "pending") audio.start(id, file, !!loop);
        });
    }
});

EM_JS(void, milkatos_audio_stop, (unsigned id), {
    const audio = Module.milkatosAudio;
    const source = audio.sources[id];
    delete audio.sources[id];
    if (source && source !== "pending") { try { source.stop(); } catch (e) {} }
});

EM_JS(int, milkatos_audio_is_playing, (unsigned id), {
    return Module.milkatosAudio.sources[id] ? 1 : 0;
});

// Suspending the context holds every source where it is; their entries stay, so paused sounds
// still count as playing.
EM_JS(void, milkatos_audio_pause, (int paused), {
    const audio = Module.milkatosAudio;
    audio.paused = !!paused;
    if (!audio.context) return;
    if (paused) audio.context.suspend(); else audio.context.resume();
});

EM_JS(void, milkatos_audio_stop_all, (), {
    const audio = Module.milkatosAudio;
    for (const id of Object.keys(audio.sources)) {
        const source = audio.sources[id];
        delete audio.sources[id];
        if (source !== "pending") { try { source.stop(); } catch (e) {} }
    }
});

// Every source is connected through the one gain node, so a single value covers sounds already
// playing and later ones.
EM_JS(void, milkatos_audio_mute, (int muted), {
    const audio = Module.milkatosAudio;
    audio.muted = !!muted;
    if (audio.gain) audio.gain.gain.value = muted ? 0 : 1;
});
// clang-format on

namespace engine {

WebAudio::WebAudio() {
    milkatos_audio_init();
}

void WebAudio::preload(const std::string& fullPath) {
    milkatos_audio_preload(fullPath.c_str());
}

void WebAudio::play(unsigned id, const std::string& fullPath, bool loop) {
    milkatos_audio_play(id, fullPath.c_str(), loop ? 1 : 0);
}

void WebAudio::stop(unsigned id) {
    milkatos_audio_stop(id);
}

bool WebAudio::isPlaying(unsigned id) const {
    return milkatos_audio_is_playing(id) != 0;
}

void WebAudio::pauseAll() {
    milkatos_audio_pause(1);
}

void WebAudio::resumeAll() {
    milkatos_audio_pause(0);
}

void WebAudio::stopAll() {
    milkatos_audio_stop_all();
}

void WebAudio::setMuted(bool muted) {
    // A static call may come before any WebAudio exists; init returns at once when the page object
    // is already there.
    milkatos_audio_init();
    milkatos_audio_mute(muted ? 1 : 0);
}

}  // namespace engine
