#pragma once

// Posted by the application class, with no object, as the app goes to the background (where a
// phone may end it without another word) and as it comes back.
inline constexpr const char* kComeToBackgroundNotification = "my_event_come_to_background";
inline constexpr const char* kComeToForegroundNotification = "my_event_come_to_foreground";
