#pragma once

namespace web {

// The save folder: Emscripten's IDBFS, which keeps it in the browser's IndexedDB. The page
// mounts it and reads it back before the game starts.
constexpr const char* kSaveFolder = "/save/";

// Puts a file system under the engine's stores that notes each file they finish writing (the
// rename that commits it) and does what this browser's file system lacks (an exclusive rename).
void watchSaves();

// Writes the save folder to IndexedDB when a store finished a file since the last flush: after
// every frame and when the page is hidden. Another tab of the game is told to read it back.
void flushSavesIfWritten();

}  // namespace web
