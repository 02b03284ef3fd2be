/*
 * Loads texts from lines of an id, a tab and a text, looks them up by id, and fills named places
 * in them. read() checks that the source is UTF-8, parses the lines into a map of its own, and
 * puts that in place only when no line failed, so a bad source leaves the current texts alone.
 * get() falls back to the id itself and keeps it in missing_, which is emptied whenever the texts
 * change. fillIn() and placesIn() share placeAt(), so they agree on what a place is.
 */
#include "engine/data/string_table.h"

#include "engine/base/log.h"
#include "engine/data/file_utils.h"

namespace engine {
namespace {

// Written as plain ranges so that the answer does not depend on the locale.
bool isIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_';
}

// Narrower than an id: "{Name}" and "{a.b}" are not places and stay ordinary text.
bool isPlaceCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The length of the UTF-8 sequence at `text[i]`, or 0 when it is not one (overlong forms,
// surrogates and code points above U+10FFFF included).
size_t utf8SequenceAt(std::string_view text, size_t i) {
    // Read as unsigned, because where char is signed a byte from 0x80 up would compare as
    // negative.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    size_t length;
    unsigned char low = 0x80, high = 0xbf;  // the range of the first continuation byte
    // 0xc0 and 0xc1 could only begin overlong forms, so they end in the 0 below, as does a stray
    // continuation byte.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // A smaller second byte here would be an overlong form.
        if (lead == 0xe0) low = 0xa0;
        // A larger one would encode a surrogate, from U+D800 up.
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        // A larger one would go above U+10FFFF.
        if (lead == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    // Has to come before the later bytes are read; a sequence cut off by the end of the text is
    // bad.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xbf) return 0;
    }
    return length;
}

bool isUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = utf8SequenceAt(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// The text of a line with its escapes undone; false when an escape is unknown.
bool unescape(std::string_view raw, std::string& out, std::string& error) {
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        if (i + 1 >= raw.size()) {
            error = "a backslash ends the text (write \\\\ for a backslash)";
            return false;
        }
        // Steps over the escaped character too, so two backslashes and an n give one backslash and
        // an n, not a line break.
        const char next = raw[++i];
        if (next == 'n') {
            out += '\n';
        } else if (next == '\\') {
            out += '\\';
        } else {
            error = std::string("unknown escape \\") + next + " (only \\n and \\\\ are known)";
            return false;
        }
    }
    return true;
}

// One line of the file: false with `error` when it is bad; `id` stays empty for a line that
// holds no text.
bool readLine(std::string_view line, std::string& id, std::string& text, std::string& error) {
    // Cleared first and set last, so it is filled only for a good line. `text` may still hold an
    // earlier line's text, so check the id before using it.
    id.clear();
    // Done before the blank check, so an empty line with a Windows ending still counts as blank.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') return true;
    // Only the first tab separates; later ones belong to the text.
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        error = "expected an id, a tab and the text";
        return false;
    }
    const std::string_view name = line.substr(0, tab);
    if (name.empty()) {
        error = "the line has no id before its tab";
        return false;
    }
    for (char c : name) {
        if (!isIdCharacter(c)) {
            error = "the id '" + std::string(name) + "' may only hold letters, digits, '.' and '_'";
            return false;
        }
    }
    if (!unescape(line.substr(tab + 1), text, error)) return false;
    id = name;
    return true;
}

}  // namespace

StringTable& StringTable::shared() {
    static StringTable table;
    return table;
}

bool StringTable::read(std::string_view source, std::string* error) {
    const auto fail = [&](size_t lineNumber, const std::string& what) {
        if (error) *error = std::to_string(lineNumber) + ": " + what;
        return false;
    };
    if (!isUtf8(source)) {
        size_t line = 1;
        for (size_t i = 0; i < source.size();) {
            const size_t n = utf8SequenceAt(source, i);
            if (n == 0) break;
            if (source[i] == '\n') ++line;
            i += n;
        }
        return fail(line, "the bytes are not UTF-8");
    }
    std::map<std::string, std::string, std::less<>> texts;
    size_t lineNumber = 0;
    size_t start = 0;
    std::string id, text, what;
    // Equality is let in, so a source that ends in a line break gets one last empty line, which is
    // skipped, and an empty source gives an empty table.
    while (start <= source.size()) {
        size_t end = source.find('\n', start);
        if (end == std::string_view::npos) end = source.size();
        ++lineNumber;
        if (!readLine(source.substr(start, end - start), id, text, what))
            return fail(lineNumber, what);
        // emplace does not overwrite, so a false `second` means the id is already there.
        if (!id.empty() && !texts.emplace(id, text).second)
            return fail(lineNumber, "the id '" + id + "' was given before");
        start = end + 1;
    }
    // Ends the references get() returned from the old texts, so they must not be kept across a
    // read.
    texts_ = std::move(texts);
    missing_.clear();
    return true;
}

bool StringTable::readFile(const std::string& path, std::string* error) {
    std::string source;
    if (!FileUtils::shared().getFileText(path, source)) {
        if (error) *error = path + ": cannot be read";
        return false;
    }
    std::string what;
    if (read(source, &what)) return true;
    // `what` starts with the line number, which makes the message "path:3: reason".
    if (error) *error = path + ":" + what;
    return false;
}

void StringTable::overlay(const StringTable& other) {
    // Where both tables have an id, the text from `other` wins.
    for (const auto& [id, text] : other.texts_) texts_[id] = text;
    missing_.clear();
}

void StringTable::clear() {
    texts_.clear();
    missing_.clear();
}

bool StringTable::has(std::string_view id) const {
    return texts_.find(id) != texts_.end();
}

const std::string& StringTable::get(std::string_view id) const {
    if (const auto found = texts_.find(id); found != texts_.end()) return found->second;
    // An id already missed returns from here, so the warning comes once per id until missing_ is
    // emptied.
    if (const auto known = missing_.find(id); known != missing_.end()) return known->second;
    const std::string name(id);
    logWarning("no text has the id '%s'; the id is shown instead", name.c_str());
    // The reference stays good while other ids are added, since map nodes do not move.
    return missing_.emplace(name, name).first->second;
}

std::vector<std::string> StringTable::ids() const {
    std::vector<std::string> out;
    out.reserve(texts_.size());
    // The map is ordered, so the ids come out sorted.
    for (const auto& entry : texts_) out.push_back(entry.first);
    return out;
}

namespace {

// The length of the place "{name}" at `text[i]` (a '{'), or 0 when none starts there.
size_t placeAt(std::string_view text, size_t i) {
    size_t k = i + 1;
    while (k < text.size() && isPlaceCharacter(text[k])) ++k;
    // "{}", an unclosed brace and a character not allowed in a name all end here.
    if (k == i + 1 || k >= text.size() || text[k] != '}') return 0;
    // For "{name}" at 0, k stops at 5 on the closing brace, giving a length of 6.
    return k + 1 - i;
}

}  // namespace

std::string fillIn(std::string_view text, std::initializer_list<TextValue> values) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = text[i] == '{' ? placeAt(text, i) : 0;
        const std::string_view name = length ? text.substr(i + 1, length - 2) : std::string_view();
        const TextValue* value = nullptr;
        for (const TextValue& v : values) {
            // The loop runs on after a match, so the last value given for a name wins.
            if (length && v.first == name) value = &v;
        }
        if (value) {
            // The value is not scanned again, so a "{b}" inside it stays as it is.
            out += value->second;
            i += length;
        } else {
            // A place without a value is copied character by character and stays visible in the
            // result.
            out += text[i++];
        }
    }
    return out;
}

std::vector<std::string> placesIn(std::string_view text) {
    std::vector<std::string> names;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        const size_t length = placeAt(text, i);
        if (!length) continue;
        std::string name(text.substr(i + 1, length - 2));
        bool seen = false;
        for (const std::string& n : names) seen = seen || n == name;
        // Each name is kept once, in the order of first appearance.
        if (!seen) names.push_back(std::move(name));
        // One less than the length, because the loop adds the last step itself.
        i += length - 1;
    }
    return names;
}

}  // namespace engine
