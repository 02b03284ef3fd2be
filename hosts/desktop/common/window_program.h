#pragma once

namespace desktop {

// The program that runs the game in a window, `milkatos-window`, in the folder of this one.
// Starts it in this process's place with `argv` (argv[0] is replaced); returns only when it
// could not be started, with a message on stderr and the exit status 1.
int startWindowProgram(char** argv);

}  // namespace desktop
