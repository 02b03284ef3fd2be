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
