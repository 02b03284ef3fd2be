// One libFuzzer program per reader: FUZZ_ENTRY names the entry of fuzz_entries.h it feeds.
#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    milkatos::fuzz::FUZZ_ENTRY(data, size);
    return 0;
}
