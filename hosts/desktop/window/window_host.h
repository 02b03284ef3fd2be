#pragma once

#include <functional>
#include <string>

namespace engine {
class Application;
}  // namespace engine

namespace desktop {

class SessionRecorder;

struct WindowOptions {
    engine::Application* app = nullptr;  // not owned; launched by the window
    int width = 640;                     // window size in screen units
    int height = 960;
    std::string title;  // the window's title bar: the game's name in its language
    // Stop after this much real time (0: when the window is closed); for checks under Xvfb.
    double maxSeconds = 0;
    // Not owned. Told everything the player does; the game then runs on the fixed clock, one
    // step of 1/60 s a frame, so that the recording plays back the same.
    SessionRecorder* recorder = nullptr;
    // Called once the window is open and the game has launched, before the first frame; false
    // ends the run with status 2 (the caller has said why). Where a run's output files open.
    std::function<bool()> started;
    // The software renderer instead of the GLES2 one (which is tried first otherwise, falling
    // back to software when no OpenGL ES 2 context can be made).
    bool software = false;
};

// Opens a resizable window drawn by the GLES2 or the software renderer (WindowDrawing) with the
// SDL sound (silence when there is no audio device), sets the view's frame size from the
// window's pixels, launches the app and plays at 60 frames a second until the window closes. The
// file search paths, the resource root and the writable folder are the caller's; the mute setting
// is kept in the user defaults there. While it runs, the calls the Java part would take are
// answered by the desktop (DesktopServices). When the event log is on, its last line is "end
// FRAMES", written before the game goes to the background at the end, and the log is then turned
// off. Returns the exit status: 0, or 1 with a message on stderr when there is no display or the
// game does not start, or 2 when `started` refused.
int runWindowed(const WindowOptions& options);

}  // namespace desktop
