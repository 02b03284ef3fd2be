#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class KeypadDelegate {
  public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

// The back key goes to every registered delegate in registration order. Delegates removed
// during a dispatch are not called again; delegates added during it hear the next press.
class KeypadDispatcher {
  public:
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    bool hasDelegate(const KeypadDelegate* delegate) const;
    void removeAllDelegates() { delegates_.clear(); }
    void dispatchBackClicked();
    void dispatchMenuClicked();
    size_t delegateCount() const { return delegates_.size(); }

  private:
    struct Entry {
        KeypadDelegate* delegate;
        uint64_t serial;
    };
    std::vector<Entry> delegates_;
    uint64_t nextSerial_ = 1;
};

struct Acceleration {
    double x = 0, y = 0, z = 0;  // in g
    double timestamp = 0;        // seconds of the game clock
};

class AccelerometerDelegate {
  public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(const Acceleration& sample) = 0;
};

// One sample per frame to every registered delegate (each layer registers on its own, so a
// leaving layer cannot switch off the arriving one).
class Accelerometer {
  public:
    void addDelegate(AccelerometerDelegate* delegate);
    void removeDelegate(AccelerometerDelegate* delegate);
    bool hasDelegate(const AccelerometerDelegate* delegate) const;
    // No delegates and no reading, as at start.
    void reset();
    // The reading that the device reports from now on.
    void setReading(double x, double y, double z);
    bool hasReading() const { return hasReading_; }
    Acceleration reading() const { return reading_; }
    // Hands the current reading, stamped `timestamp`, to every delegate.
    void deliver(double timestamp);

  private:
    struct Entry {
        AccelerometerDelegate* delegate;
        uint64_t serial;
    };
    std::vector<Entry> delegates_;
    uint64_t nextSerial_ = 1;
    Acceleration reading_;
    bool hasReading_ = false;
};

}  // namespace engine
