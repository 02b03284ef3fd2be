/*
 * Looks texts up through one shared table pointer and counts each request, even while no table is
 * set.
 */
#include "words.h"

#include "engine/data/string_table.h"

namespace art {
namespace {
const engine::StringTable* g_texts = nullptr;
size_t g_asked = 0;
}  // namespace

void useWords(const engine::StringTable* texts) {
    g_texts = texts;
}

std::string words(std::string_view id) {
    ++g_asked;
    return g_texts ? g_texts->get(id) : std::string(id);
}

size_t wordsAsked() {
    return g_asked;
}

}  // namespace art
