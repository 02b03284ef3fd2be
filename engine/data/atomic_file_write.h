#pragma once

#include <string>
#include <string_view>
#include <vector>

// The one way the game replaces a stored file (the save store, the inventory, the user
// defaults): the new bytes go to a file of their own beside the old one, reach the disk, and are
// renamed over it, so a crash leaves the old file or the new one, never a mixture. Each write
// stages under a name no other write uses (`path` + ".tmp-" + six random characters, created
// exclusively), so two writers never touch each other's staged file and a link planted in the
// folder is never followed. Every call goes through engine::FileSystem::current().
namespace engine {

// What the names of `path`'s staged files begin with.
std::string stagingPrefixFor(const std::string& path);

// Replaces the file at `path` with `bytes`. False, `path` untouched and nothing left behind,
// when any step fails.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// The first half of writeFileAtomically: `bytes` are on the disk in a new staged file beside
// `path`, whose name is returned. Empty when they could not be written; nothing is left then.
std::string stageFile(const std::string& path, std::string_view bytes);
// The second half: the staged file is renamed over `path`, and the rename reaches the disk
// before this returns, so renames made one after another reach it in that order. False (the
// staged file left in place) when the rename fails.
bool commitStagedFile(const std::string& staged, const std::string& path);
// A staged file that will not be committed.
void discardStagedFile(const std::string& staged);

// The files staged for `path` that are still there: what a write killed before its rename, or
// one whose rename was refused, left behind.
std::vector<std::string> stagedFilesFor(const std::string& path);

}  // namespace engine
