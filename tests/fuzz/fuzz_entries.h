#pragma once

#include <cstddef>
#include <cstdint>

// The readers of outside bytes, each fed one input: the fuzz programs call them from libFuzzer,
// and the unit tests replay the seed corpus and every kept regression through them. Each returns
// normally for any input; a fault shows as a sanitizer report or a crash, and a store that does
// not read back what was set into it aborts.
namespace milkatos::fuzz {

// A property-list document, as the inventory and the dictionaries read it.
void propertyList(const uint8_t* data, size_t size);
// The save store opened as at launch: the input is split into the data file and its signature
// file (see splitPair; a first byte of 255 has the entry sign the data itself), then values are
// read, set and read back, and read back again after a relaunch.
void saveStore(const uint8_t* data, size_t size);
// The inventory file and its signature, split the same way, loaded, changed, committed and saved;
// a relaunch must read back the items committed.
void inventory(const uint8_t* data, size_t size);
// A scripted-play script.
void script(const uint8_t* data, size_t size);
// A command line: the input split at NUL bytes into arguments.
void options(const uint8_t* data, size_t size);
// A picture file: decoded and, when it reads, written back and read again.
void png(const uint8_t* data, size_t size);

}  // namespace milkatos::fuzz
