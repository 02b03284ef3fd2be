#pragma once

#include <string>

namespace desktop {

// Hands `address` to the desktop's opener (xdg-open) as one argument, with no shell between;
// the opener runs on its own and is reaped by reapOpeners(). A message on stderr when it cannot
// be started.
void openWithDesktop(const std::string& address);
// Collects the openers that have finished; cheap, call it now and then.
void reapOpeners();

}  // namespace desktop
