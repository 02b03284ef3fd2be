/*
 * Holds the single current backend as a plain pointer, which a renderer's destructor clears only
 * if it still points to that renderer.
 */
#include "engine/render/renderer.h"

#include <cassert>

namespace engine {
namespace {
Renderer* g_current = nullptr;
}

Renderer::~Renderer() {
    if (g_current == this) g_current = nullptr;
}

Renderer* Renderer::current() {
    assert(g_current && "no renderer: the host or the test must call Renderer::setCurrent first");
    return g_current;
}

void Renderer::setCurrent(Renderer* renderer) {
    g_current = renderer;
}

}  // namespace engine
