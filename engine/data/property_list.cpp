/*
 * Turns property-list XML into engine objects and back. For reading, tinyxml2 builds a document
 * tree and Reader walks it: readValue picks a method by element name, and readDict and readArray
 * call it again one level deeper. For writing, Writer makes the same choice by object kind and
 * streams elements into an XMLPrinter. In both directions a failure goes straight up as null or
 * false, and the first reason recorded stays in the caller's optional error string.
 */
#include "engine/data/property_list.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/data/array.h"
#include "engine/data/bool.h"
#include "engine/data/deep_copy.h"
#include "engine/data/double.h"
#include "engine/data/integer.h"
#include "engine/data/string.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

// Null and empty text count as blank. The loop ends before the terminator reaches strchr, which
// would report it as found.
bool isBlank(const char* text) {
    for (; text && *text; ++text) {
        if (!std::strchr(" \t\r\n", *text)) return false;
    }
    return true;
}

// For two spaces, 42 and a newline, first is 2 and last is 3, so two characters are kept. The
// number readers need this because strtoll and strtod skip leading blanks but stop at trailing
// ones.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string describe(const XMLElement* element) {
    std::string text = "<";
    text += element->Name();
    text += "> on line " + std::to_string(element->GetLineNum());
    return text;
}

// Serves one parse. A null result means that the whole parse has failed, so callers hand it up at
// once; containers built so far are autoreleased and need no cleanup on the way.
class Reader {
  public:
    explicit Reader(std::string* error) : error_(error) {}

    Dictionary* readDocument(const tinyxml2::XMLDocument& doc);

  private:
    Ref* readValue(const XMLElement* element, int depth);
    Dictionary* readDict(const XMLElement* element, int depth);
    Array* readArray(const XMLElement* element, int depth);
    bool readText(const XMLElement* element, std::string& out);
    Integer* readInteger(const XMLElement* element);
    Double* readReal(const XMLElement* element);
    Bool* readBool(const XMLElement* element, bool value);
    // The only element among `parent`'s children, null if there is none; false when there is
    // more than one or when non-blank text stands beside it.
    bool singleElement(const XMLNode* parent, const XMLElement*& out);
    // Ignorable nodes between the elements of a container: comments and blank text.
    bool isIgnorable(const XMLNode* node);

    // Returning nullptr_t lets one "return fail(...)" serve methods with different pointer types.
    // Only an empty error is filled, so the string must be cleared before reading starts.
    std::nullptr_t fail(const std::string& why) {
        if (error_ && error_->empty()) *error_ = why;
        return nullptr;
    }

    std::string* error_;
};

// Takes a dict either as the top element itself or as the one element inside plist. singleElement
// is tested before its result, since it can return false with an element already set.
Dictionary* Reader::readDocument(const tinyxml2::XMLDocument& doc) {
    const XMLElement* root = nullptr;
    if (!singleElement(&doc, root)) return fail("more than one top element");
    if (!root) return fail("no top element");
    if (std::strcmp(root->Name(), "dict") == 0) return readDict(root, 0);
    if (std::strcmp(root->Name(), "plist") != 0) return fail("the top is " + describe(root));
    const XMLElement* top = nullptr;
    if (!singleElement(root, top)) return fail("<plist> holds more than one element");
    // An empty plist element reads as an empty dictionary, while a document without an element is
    // an error.
    if (!top) return Dictionary::create();
    if (std::strcmp(top->Name(), "dict") != 0) return fail("the top is " + describe(top));
    return readDict(top, 0);
}

bool Reader::isIgnorable(const XMLNode* node) {
    if (node->ToComment()) return true;
    const tinyxml2::XMLText* text = node->ToText();
    return text && isBlank(text->Value());
}

// Finding no element is still true with a null out, so callers must test both. Declarations and
// unknown nodes are let through because the XML header and the DOCTYPE stand beside the top
// element.
bool Reader::singleElement(const XMLNode* parent, const XMLElement*& out) {
    out = nullptr;
    for (const XMLNode* node = parent->FirstChild(); node; node = node->NextSibling()) {
        if (const XMLElement* element = node->ToElement()) {
            if (out) return false;
            out = element;
        } else if (!isIgnorable(node) && !node->ToDeclaration() && !node->ToUnknown()) {
            return false;
        }
    }
    return true;
}

// Names are compared exactly, and one not listed here fails the whole parse. `depth` is the level
// of this element, and only the containers look at it.
Ref* Reader::readValue(const XMLElement* element, int depth) {
    const std::string name = element->Name();
    if (name == "dict") return readDict(element, depth);
    if (name == "array") return readArray(element, depth);
    if (name == "string") {
        std::string text;
        // String text is kept as read, blanks included; only numbers are trimmed.
        return readText(element, text) ? String::create(text) : nullptr;
    }
    if (name == "integer") return readInteger(element);
    if (name == "real") return readReal(element);
    if (name == "true") return readBool(element, true);
    if (name == "false") return readBool(element, false);
    return fail("unexpected " + describe(element));
}

Dictionary* Reader::readDict(const XMLElement* element, int depth) {
    // The top dict is at depth 0, so depths 0 to 63 pass and a container inside 64 others is
    // refused. Writer has the same bound, so nesting that it accepts can be read back.
    if (depth >= kMaxNestingDepth)
        return fail("nested deeper than the limit at " + describe(element));
    Dictionary* dict = Dictionary::create();
    // The key element still waiting for its value, or null. Two keys in a row, a value with no key
    // and a key at the end are all caught through it, and it supplies the line for the message.
    const XMLElement* pendingKey = nullptr;
    std::string key;
    for (const XMLNode* node = element->FirstChild(); node; node = node->NextSibling()) {
        const XMLElement* child = node->ToElement();
        if (!child) {
            if (!isIgnorable(node)) return fail("text inside " + describe(element));
            continue;
        }
        if (std::strcmp(child->Name(), "key") == 0) {
            if (pendingKey) return fail("a key without a value at " + describe(pendingKey));
            if (!readText(child, key)) return nullptr;
            pendingKey = child;
            continue;
        }
        if (!pendingKey) return fail("a value without a key at " + describe(child));
        Ref* value = readValue(child, depth + 1);
        if (!value) return nullptr;
        // When a key occurs twice, the later value wins but keeps the first one's place in the
        // order.
        dict->setObject(value, key);
        pendingKey = nullptr;
    }
    if (pendingKey) return fail("a key without a value at " + describe(pendingKey));
    return dict;
}

Array* Reader::readArray(const XMLElement* element, int depth) {
    if (depth >= kMaxNestingDepth)
        return fail("nested deeper than the limit at " + describe(element));
    Array* array = Array::create();
    // Items need no keys here; a key element inside an array reaches readValue and fails there as
    // unexpected.
    for (const XMLNode* node = element->FirstChild(); node; node = node->NextSibling()) {
        const XMLElement* child = node->ToElement();
        if (!child) {
            if (!isIgnorable(node)) return fail("text inside " + describe(element));
            continue;
        }
        Ref* value = readValue(child, depth + 1);
        if (!value) return nullptr;
        array->addObject(value);
    }
    return array;
}

// Joins the text pieces around comments, so ab, a comment and cd give abcd. Success is returned
// apart from the text because an empty element is valid and gives an empty string.
bool Reader::readText(const XMLElement* element, std::string& out) {
    out.clear();
    for (const XMLNode* node = element->FirstChild(); node; node = node->NextSibling()) {
        if (const tinyxml2::XMLText* text = node->ToText()) {
            out += text->Value();
        } else if (!node->ToComment()) {
            fail("markup inside " + describe(element));
            return false;
        }
    }
    return true;
}

Integer* Reader::readInteger(const XMLElement* element) {
    std::string text;
    if (!readText(element, text)) return nullptr;
    text = trimmed(text);
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be used up, so 12abc fails, and so does 0x1F, which stops at the x in
    // base 10. Empty text needs its own test: strtoll leaves end on the terminator, and it would
    // pass as 0.
    if (text.empty() || *end != '\0') return fail("not an integer at " + describe(element));
    // strtoll has already clamped an out-of-range value to the nearest end of the range.
    return Integer::create(value);
}

Double* Reader::readReal(const XMLElement* element) {
    std::string text;
    if (!readText(element, text)) return nullptr;
    text = trimmed(text);
    char* end = nullptr;
    // strtod also takes forms such as 1e3, inf and nan, so infinities and NaNs that Writer prints
    // can be read again.
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') return fail("not a number at " + describe(element));
    return Double::create(value);
}

// The value comes from the element's name; its content may hold nothing but blanks and comments.
Bool* Reader::readBool(const XMLElement* element, bool value) {
    std::string text;
    if (!readText(element, text)) return nullptr;
    if (!isBlank(text.c_str())) return fail("text inside " + describe(element));
    return Bool::create(value);
}

// Serves one document. The text is complete only after writeDocument has returned true; a failure
// stops midway with elements still open.
class Writer {
  public:
    // Without a FILE the printer collects its output in memory, where text() reads it; false asks
    // for indented output rather than compact.
    explicit Writer(std::string* error) : printer_(nullptr, false), error_(error) {}

    bool writeDocument(const Dictionary& dict);
    std::string text() const { return std::string(printer_.CStr()); }

  private:
    bool writeValue(const Ref* object, int depth);
    bool writeDict(const Dictionary& dict, int depth);
    bool writeArray(const Array& array, int depth);
    void writeString(const char* element, const std::string& text);
    void writeLeaf(const char* element, const std::string& text);

    bool fail(const std::string& why) {
        if (error_ && error_->empty()) *error_ = why;
        return false;
    }

    tinyxml2::XMLPrinter printer_;
    std::string* error_;
};

bool Writer::writeDocument(const Dictionary& dict) {
    // No byte order mark, but an XML declaration.
    printer_.PushHeader(false, true);
    printer_.PushUnknown(
        "DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    printer_.OpenElement("plist");
    // An attribute must follow OpenElement directly, before any content closes the start tag.
    printer_.PushAttribute("version", "1.0");
    if (!writeDict(dict, 0)) return false;
    printer_.CloseElement();
    return true;
}

// Containers return early because they can fail; the leaf kinds share the true at the end. An
// object of another kind fails the whole document instead of being left out.
bool Writer::writeValue(const Ref* object, int depth) {
    if (const auto* dict = dynamic_cast<const Dictionary*>(object)) return writeDict(*dict, depth);
    if (const auto* array = dynamic_cast<const Array*>(object)) return writeArray(*array, depth);
    if (const auto* string = dynamic_cast<const String*>(object)) {
        writeString("string", string->getString());
    } else if (const auto* integer = dynamic_cast<const Integer*>(object)) {
        writeLeaf("integer", std::to_string(integer->getValue()));
    } else if (const auto* real = dynamic_cast<const Double*>(object)) {
        char buffer[32];
        // 17 significant digits bring back the same double: 0.1 is written as 0.10000000000000001.
        // The longest results, such as -1.2345678901234567e-308, take 24 characters and fit the
        // buffer.
        std::snprintf(buffer, sizeof buffer, "%.17g", real->getValue());
        writeLeaf("real", buffer);
    } else if (const auto* flag = dynamic_cast<const Bool*>(object)) {
        printer_.OpenElement(flag->getValue() ? "true" : "false");
        printer_.CloseElement();
    } else {
        return fail("an object of a kind a property list cannot hold");
    }
    return true;
}

bool Writer::writeDict(const Dictionary& dict, int depth) {
    if (depth >= kMaxNestingDepth) return fail("nested deeper than the limit");
    printer_.OpenElement("dict");
    for (const auto& [key, value] : dict.entries()) {
        // Each key goes out just before its value, the pairing that readDict relies on.
        writeString("key", key);
        if (!writeValue(value, depth + 1)) return false;
    }
    printer_.CloseElement();
    return true;
}

bool Writer::writeArray(const Array& array, int depth) {
    if (depth >= kMaxNestingDepth) return fail("nested deeper than the limit");
    printer_.OpenElement("array");
    for (const Ref* value : array.objects()) {
        if (!writeValue(value, depth + 1)) return false;
    }
    printer_.CloseElement();
    return true;
}

// An empty string pushes nothing and leaves an empty element, which readText turns back into an
// empty string. Without that test isBlank would count it as blank and ask for a CDATA section.
void Writer::writeString(const char* element, const std::string& text) {
    printer_.OpenElement(element);
    // The XML parser drops text that is nothing but white space; a CDATA section keeps it.
    if (!text.empty()) printer_.PushText(text.c_str(), isBlank(text.c_str()));
    printer_.CloseElement();
}

// Meant for printed numbers, which are never blank and so need no CDATA choice.
void Writer::writeLeaf(const char* element, const std::string& text) {
    printer_.OpenElement(element);
    printer_.PushText(text.c_str());
    printer_.CloseElement();
}

}  // namespace

Dictionary* parsePropertyList(std::string_view xml, std::string* error) {
    if (error) error->clear();
    // tinyxml2 treats its input as NUL-terminated, so text after such a byte would be dropped
    // without an error.
    if (xml.find('\0') != std::string_view::npos) {
        if (error) *error = "a NUL byte in the text";
        return nullptr;
    }
    tinyxml2::XMLDocument doc;
    // The size is passed because a string_view need not end in a NUL. Empty input fails here as an
    // empty document.
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        if (error) *error = doc.ErrorStr() ? doc.ErrorStr() : "malformed XML";
        return nullptr;
    }
    // The result may outlive doc, since its keys and strings are copies of the parsed text.
    return Reader(error).readDocument(doc);
}

bool formatPropertyList(const Dictionary& dict, std::string& out, std::string* error) {
    if (error) error->clear();
    Writer writer(error);
    // On failure the printer holds unfinished XML, so none of it reaches the caller.
    if (!writer.writeDocument(dict)) {
        out.clear();
        return false;
    }
    out = writer.text();
    return true;
}

}  // namespace engine
