#pragma once

#include "game/ui/result_dialog.h"

// The result dialog opened from the stage's share button while the hero still stands: only its
// two texts differ. Made through create<TweetDialog>(stageIndex, keys).
class TweetDialog : public ResultDialog {
  public:
    using ResultDialog::init;
    std::string contentText() override;
    std::string tweetText() override;
};
