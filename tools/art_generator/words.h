#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class StringTable;
}

namespace art {

// The texts the pictures letter, in the language being drawn: an id of the string tables
// ("art.button.play") gives its text. A picture that asks for none has no words, and is drawn
// once for every language.

// The table to letter from from now on (not owned; it outlives the drawing). Null: every text is
// its id.
void useWords(const engine::StringTable* texts);

// The text of `id` in the language being drawn; counts the asking.
std::string words(std::string_view id);

// How many texts the pictures asked for so far: a sheet asked for words when the count grew
// while it was drawn.
size_t wordsAsked();

}  // namespace art
