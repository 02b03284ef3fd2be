#pragma once

class NewsCenterDelegate {
  public:
    virtual ~NewsCenterDelegate() = default;
    // True: the Java part may open its news dialog now.
    virtual bool newsCenterAllowOpenDialog() = 0;
};

// The maker's news about new apps, from the Java part.
class NewsCenter {
  public:
    static void setDelegate(NewsCenterDelegate* delegate) { _delegate = delegate; }
    // Clears the delegate only if it is `delegate`.
    static void unsetDelegate(NewsCenterDelegate* delegate);
    static NewsCenterDelegate* getDelegate() { return _delegate; }
    // Posts "my_newscenter_event_newappicon" with a boolean object.
    static void postNewsNewAppIcon(bool show);
    static void askNewAppIcon();
    static void markAsReadNewAppIcon();
    static bool askNewAppAlert();

  private:
    static NewsCenterDelegate* _delegate;
};
