/*
 * Fetches both texts through heroText, each by its own key; only tweetText appends store links.
 */
#include "game/ui/tweet_dialog.h"

#include "game/platform/build_settings.h"

std::string TweetDialog::contentText() {
    return heroText("tweet.fighting");
}

std::string TweetDialog::tweetText() {
    return heroText("share.fighting") + storeLinksText();
}
