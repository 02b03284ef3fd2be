#pragma once

class LocalKeyDispatcher;

// Something that can take the back key from a LocalKeyDispatcher: a screen layer or a dialog.
class LocalKeyResponder {
  public:
    LocalKeyResponder() = default;
    LocalKeyResponder(const LocalKeyResponder&) = delete;
    LocalKeyResponder& operator=(const LocalKeyResponder&) = delete;

    // Returns true when the key was consumed; false passes it to the next older responder.
    virtual bool onBackKeyClicked() = 0;
    // A responder still attached takes itself off its dispatcher.
    virtual ~LocalKeyResponder();

    // The dispatcher is not owned; call in init, before attaching.
    void setLocalKeyDispatcher(LocalKeyDispatcher* dispatcher) { localKeyDispatcher_ = dispatcher; }
    // Puts this responder in front of every other; nothing without a dispatcher.
    void attachToLocalKeyDispatcher();
    void detachToLocalKeyDispatcher();
    bool isAttachedToLocalKeyDispatcher() const { return attachedTo_ != nullptr; }

  private:
    friend class LocalKeyDispatcher;

    LocalKeyDispatcher* localKeyDispatcher_ = nullptr;
    LocalKeyDispatcher* attachedTo_ = nullptr;
};
