#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class KeypadDispatcher;
class Accelerometer;
class Ref;

// Like the touch delegates, a delegate leaves the dispatchers that hold it when it is destroyed.
class KeypadDelegate {
  public:
    KeypadDelegate() = default;
    // A copy is registered nowhere.
    KeypadDelegate(const KeypadDelegate&) {}
    KeypadDelegate& operator=(const KeypadDelegate&) { return *this; }
    virtual ~KeypadDelegate();
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

  private:
    friend class KeypadDispatcher;
    std::vector<KeypadDispatcher*> dispatchers_;
};

// The back key goes to every registered delegate in registration order. Delegates removed
// during a dispatch are not called again; delegates added during it hear the next press.
class KeypadDispatcher {
  public:
    KeypadDispatcher() = default;
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;
    ~KeypadDispatcher();
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    bool hasDelegate(const KeypadDelegate* delegate) const;
    void removeAllDelegates();
    void dispatchBackClicked();
    void dispatchMenuClicked();
    size_t delegateCount() const { return delegates_.size(); }

  private:
    struct Entry {
        KeypadDelegate* delegate;
        uint64_t serial;
        Ref* ref;  // the delegate as a Ref, found once when it joins; null for a plain delegate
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
    AccelerometerDelegate() = default;
    AccelerometerDelegate(const AccelerometerDelegate&) {}
    AccelerometerDelegate& operator=(const AccelerometerDelegate&) { return *this; }
    virtual ~AccelerometerDelegate();
    virtual void didAccelerate(const Acceleration& sample) = 0;

  private:
    friend class Accelerometer;
    std::vector<Accelerometer*> accelerometers_;
};

// One sample per frame to every registered delegate (each layer registers on its own, so a
// leaving layer cannot switch off the arriving one).
class Accelerometer {
  public:
    Accelerometer() = default;
    Accelerometer(const Accelerometer&) = delete;
    Accelerometer& operator=(const Accelerometer&) = delete;
    ~Accelerometer();
    void addDelegate(AccelerometerDelegate* delegate);
    void removeDelegate(AccelerometerDelegate* delegate);
    bool hasDelegate(const AccelerometerDelegate* delegate) const;
    size_t delegateCount() const { return delegates_.size(); }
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
        Ref* ref;  // as the keypad's
    };
    std::vector<Entry> delegates_;
    uint64_t nextSerial_ = 1;
    Acceleration reading_;
    bool hasReading_ = false;
};

}  // namespace engine
