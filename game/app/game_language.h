#pragma once

#include <string>

// The languages the game speaks. Each has a table of the texts a player reads under the
// resource root, "text/CODE.tsv" (read into engine::StringTable::shared()), and its pictures with
// words in a folder of its own inside each resource folder ("resources-hd/CODE/"), looked in
// before the shared pictures. The choice is stored nowhere: the saves are the same in every
// language.

// The design's language: every other table falls back to its texts.
inline constexpr const char* kGameLanguage = "ja";

// Two or three lower-case ASCII letters: a code the game can name a file after.
bool isLanguageCode(const std::string& code);
// Whether the resource root holds a table for `code`.
bool hasLanguage(const std::string& code);

// Makes `code` the game's language; called before launch, after the resource root is set.
// Its texts are read over the Japanese ones, so a text its table lacks is shown in Japanese. A
// code that is not a language code, or whose table cannot be read, gives Japanese and one
// message on stderr; so does a Japanese table that cannot be read, keeping the texts the shared
// table holds. Returns the language now in use.
std::string useLanguage(const std::string& code);
// The language useLanguage chose; empty before it was called.
const std::string& languageInUse();
