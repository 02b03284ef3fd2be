#pragma once

#include "game/ui/frame_layer.h"
#include "game/ui/local_key_responder.h"
#include "game/util/state_holder.h"

class NumberCounter;

// The total of a time-attack run as seconds and hundredths; a tap anywhere or the back key
// closes it. States: 0 opening, 1 open, 2 closing. Made through
// create<ClearTimeDialog>(centiseconds, keys).
class ClearTimeDialog : public FrameLayer, public StateHolder, public LocalKeyResponder {
  public:
    static constexpr long long kMaxTime = 99999;

    ~ClearTimeDialog() override;
    using FrameLayer::init;
    // `time` in hundredths of a second, kept within 0 to kMaxTime; `keys` (not owned, may be
    // null) is the stage host's back-key dispatcher.
    virtual bool init(long long time, LocalKeyDispatcher* keys);
    // Closes when it can; always consumes the key.
    bool onBackKeyClicked() override;

    void onEnter() override;
    void onExit() override;
    // Claims touches only while open, and closes then.
    bool onTouchBegan(engine::Touch* touch) override;

    long long getTime() const { return time_; }
    engine::Layer* getContentLayer() const { return contentLayer_; }
    NumberCounter* getSecondsCounter() const { return secondsCounter_; }
    NumberCounter* getHundredthsCounter() const { return hundredthsCounter_; }

  private:
    void initButton();
    NumberCounter* addCounter(int digits, bool leadingZeros, float rightEdge);

    engine::Layer* contentLayer_ = nullptr;
    long long time_ = 0;
    NumberCounter* secondsCounter_ = nullptr;
    NumberCounter* hundredthsCounter_ = nullptr;
};
