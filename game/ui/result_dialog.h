#pragma once

#include <string>

#include "game/ui/frame_layer.h"
#include "game/ui/local_key_responder.h"
#include "game/util/state_holder.h"

namespace engine {
class Menu;
}
class ScaleMenuItemSprite;

// The dialog over a cleared stage: the defeated hero, what the player has learned, a close
// button and the share buttons of the services this platform offers, packed from the left.
// States: 0 opening, 1 open, 2 closing. Made through create<ResultDialog>(stageIndex, keys).
class ResultDialog : public FrameLayer, public StateHolder, public LocalKeyResponder {
  public:
    static constexpr int kCloseTag = 0;
    static constexpr int kTwitterTag = 1;
    static constexpr int kFacebookTag = 2;
    static constexpr int kLINETag = 3;
    // Served before the modal layer itself.
    static constexpr int kMenuTouchPriority = ModalLayer::kTouchPriority - 1;
    static constexpr float kShareButtonGap = 8;

    ~ResultDialog() override;
    using FrameLayer::init;
    // `keys` (not owned, may be null) is the stage host's back-key dispatcher.
    virtual bool init(int stageIndex, LocalKeyDispatcher* keys);
    virtual std::string contentText();
    virtual std::string tweetText();
    // Closes when it can; always consumes the key.
    bool onBackKeyClicked() override;

    void onEnter() override;
    void onExit() override;
    // Claims every touch; only the buttons act.
    bool onTouchBegan(engine::Touch* touch) override;

    void buttonDown(engine::Ref* sender);
    void listenSocialCenterTwitter(engine::Ref* available);
    void listenSocialCenterFacebook(engine::Ref* available);
    void listenSocialCenterLINE(engine::Ref* available);
    void listenRemoteConfigAdvertise(bool flag);

    int getStageIndex() const { return stageIndex_; }
    engine::Layer* getContentLayer() const { return contentLayer_; }
    engine::Menu* getMenu() const { return menu_; }
    ScaleMenuItemSprite* getTwitterButton() const { return twitterButton_; }
    ScaleMenuItemSprite* getFacebookButton() const { return facebookButton_; }
    ScaleMenuItemSprite* getLINEButton() const { return lineButton_; }

  protected:
    // The text `id` of the game's language with this stage's number ({stage}) and hero ({hero}).
    std::string heroText(const char* id) const;

  private:
    void initButton();
    void initContent();
    void closeByPlayer(bool withSound);
    ScaleMenuItemSprite* addButton(const char* file, const engine::Rect& rect,
                                   const engine::Point& centre, int tag, bool visible);
    // Places `button` right of `before` when that one shows, else in its place.
    void packAfter(ScaleMenuItemSprite* button, const ScaleMenuItemSprite* before, bool available);

    int stageIndex_ = 0;
    engine::Layer* contentLayer_ = nullptr;
    engine::Menu* menu_ = nullptr;
    ScaleMenuItemSprite* twitterButton_ = nullptr;
    ScaleMenuItemSprite* facebookButton_ = nullptr;
    ScaleMenuItemSprite* lineButton_ = nullptr;
};
