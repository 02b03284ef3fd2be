#pragma once

// The state record embedded in stages, dialogs and stage objects. The owner adds the frame time
// to `time` in the states where it measures time.
struct StateHolder {
    void setState(int s) {
        prevState = state;
        state = s;
        phase = 0;
        time = 0;
    }
    void nextState() { setState(state + 1); }
    void nextPhase() { ++phase; }

    float time = 0;
    int state = 0;
    int prevState = 0;
    int phase = 0;
};

static_assert(sizeof(StateHolder) == 16, "StateHolder is embedded as a 16-byte record");
