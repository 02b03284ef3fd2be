#pragma once

#include <exception>

#include "engine/base/log.h"

namespace engine {

// Runs `call`; an exception it throws is reported on stderr and goes no further, so one failing
// callback cannot unwind through the frame that called it.
template <class F>
void guardedCall(const char* what, F&& call) noexcept {
    try {
        call();
    } catch (const std::exception& e) {
        logWarning("%s failed: %s", what, e.what());
    } catch (...) {
        logWarning("%s failed", what);
    }
}

}  // namespace engine
