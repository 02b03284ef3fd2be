/*
 * Supplies the two texts that ResultDialog fetches through virtual calls, for its label and its
 * share buttons.
 */
#include "game/ui/tweet_dialog.h"

#include <cstdio>

#include "game/heroes/hero_names.h"

std::string TweetDialog::contentText() {
    char text[256];
    std::snprintf(text, sizeof text, "%sと交戦中！", get_hero_name(getStageIndex()));
    return text;
}

std::string TweetDialog::tweetText() {
    return tweetWithLine("%sが倒せないよ〜", get_hero_name(getStageIndex()));
}
