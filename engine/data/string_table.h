#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The texts a player reads in one language, each under a stable id ("hero.01"), read from a
// plain UTF-8 file: one text a line, its id (letters, digits, '.' and '_'), one tab, the text.
// In a text "\n" is a line break and "\\" a backslash; "{name}" is a value the caller fills in
// (fillIn). Empty lines and lines that start with '#' are skipped. Main thread only.
class StringTable {
  public:
    // The table the game reads its texts from.
    static StringTable& shared();

    // Replaces the texts with those of `source`. False, with `error` ("LINE: what is wrong"),
    // at the first bad line (no tab, a bad id, an id twice, an unknown escape, bytes that are not
    // UTF-8); the table is then left as it was.
    bool read(std::string_view source, std::string* error = nullptr);
    // read() of the file at `path`; the error starts with the path.
    bool readFile(const std::string& path, std::string* error = nullptr);
    // Adds `other`'s texts, replacing those of the ids both have.
    void overlay(const StringTable& other);
    void clear();

    bool empty() const { return texts_.empty(); }
    size_t size() const { return texts_.size(); }
    bool has(std::string_view id) const;
    // The text of `id`. An id the table lacks gives the id itself, and says so once on stderr:
    // the reference stays valid until the table changes.
    const std::string& get(std::string_view id) const;
    // Every id, in order.
    std::vector<std::string> ids() const;

  private:
    std::map<std::string, std::string, std::less<>> texts_;
    mutable std::map<std::string, std::string, std::less<>> missing_;
};

// A value for fillIn: the name between the braces and what replaces it.
using TextValue = std::pair<std::string_view, std::string_view>;

// `text` with every "{name}" that `values` names replaced by its value; any other brace is kept
// as written. Values are not searched again, so a value holding braces stays as it is.
std::string fillIn(std::string_view text, std::initializer_list<TextValue> values);

// The names of the "{name}" places in `text`, in order, each once.
std::vector<std::string> placesIn(std::string_view text);

}  // namespace engine
