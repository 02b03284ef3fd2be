#pragma once

#include "engine/render/text/font_locator.h"
#include "hosts/desktop/common/options.h"

namespace desktop {

// A whole run without a window: the fixed clock, the null backends, the event log on stdout,
// the script, the monkey, the idle end and the "end FRAMES" line. Labels are measured, and a
// screenshot drawn, in the fonts that `fonts` finds. Returns the exit status.
int runHeadless(const Options& options, const engine::text::FontLocatorMaker& fonts);

}  // namespace desktop
