#pragma once

#include <string>
#include <string_view>

// Where writeFileAtomically stages `path`'s new content: beside it, so the rename stays within
// one file system.
std::string temporaryPathFor(const std::string& path);

// Replaces the file at `path` with `bytes` so that a crash leaves either the old or the new file,
// never a mixture: the bytes go to the temporary file, reach the disk, and are renamed over
// `path`. False (and `path` untouched) when any step fails.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// The first half of writeFileAtomically: `bytes` are on the disk in `path`'s temporary file.
// False when they could not be written; a temporary file that was created is removed then.
bool stageFile(const std::string& path, std::string_view bytes);
// The second half: the staged file is renamed over `path`, and the rename reaches the disk
// before this returns, so renames made one after another reach it in that order. False (the
// staged file left in place) when the rename fails.
bool commitStagedFile(const std::string& path);

// For tests: the step at which every file write fails from now on, with the error a full or
// refusing disk gives there; FileWriteFault::None lets writes succeed again.
enum class FileWriteFault { None, Write, Sync, Rename };
void failFileWritesForTesting(FileWriteFault fault);
