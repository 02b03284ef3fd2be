#pragma once

#include <string>
#include <string_view>

#include "engine/data/dictionary.h"

namespace engine {

// XML property lists (plist 1.0) whose top is a dict. Elements map to objects as
// dict → Dictionary, array → Array, string and key → String, integer → Integer, real → Double,
// true and false → Bool.

// An autoreleased dictionary, or null when `xml` is not such a property list (malformed XML,
// another top element, an unknown element, a key without a value, text where none belongs, a
// number that does not parse, nesting deeper than kMaxNestingDepth); `error`, when given, then
// says why. Integers beyond 64 bits are clamped. Any bytes at all are safe input.
Dictionary* parsePropertyList(std::string_view xml, std::string* error = nullptr);

// The property-list text of `dict`, or false (with the reason in `error`) when it holds an
// object of a kind a property list cannot carry or nests deeper than kMaxNestingDepth.
bool formatPropertyList(const Dictionary& dict, std::string& out, std::string* error = nullptr);

}  // namespace engine
