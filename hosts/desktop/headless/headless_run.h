#pragma once

#include "hosts/desktop/common/options.h"

namespace desktop {

// A whole run without a window: the fixed clock, the null backends, the event log on stdout,
// the script, the monkey, the idle end and the "end FRAMES" line. Returns the exit status.
int runHeadless(const Options& options);

}  // namespace desktop
