/*
 * Shows a framed dialog for a finished stage, with a hero picture, a text, a close button and up
 * to three share buttons. init builds the contents and starts the opening animation, whose end
 * callback moves the state from 0 to 1 and lets the buttons work. Meanwhile onEnter starts a chain
 * of availability questions, where the Twitter answer triggers the Facebook question and that
 * answer the LINE one, so each button can be placed from the one before. Closing moves the state
 * to 2, after which late answers and taps are ignored.
 */
#include "game/ui/result_dialog.h"

#include <string>

#include "engine/data/bool.h"
#include "engine/data/notification_center.h"
#include "engine/data/string_table.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/scale9_sprite.h"
#include "engine/scene/sprite.h"
#include "game/heroes/hero_names.h"
#include "game/heroes/hero_sprite.h"
#include "game/platform/advertising_controller.h"
#include "game/platform/build_settings.h"
#include "game/platform/social_center.h"
#include "game/ui/scale_menu_item_sprite.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr const char* kMainSheet = "main_obj.png";
constexpr const char* kButtonSheet = "ui_button.png";
constexpr engine::Size kFrameSize{272, 312};
// The negated bottom-left corner of the frame: 160 - 272 / 2 = 24 and 228 - 312 / 2 = 72. Changing
// the frame's size or centre means recomputing it.
constexpr engine::Point kFrameCentre{160, 228};
// Puts the content layer's origin on the screen's, so its children take screen coordinates.
constexpr engine::Point kContentOffset{-24, -72};

constexpr const char* kTwitterNotification = "my_socialcenter_event_twitter_available";
constexpr const char* kFacebookNotification = "my_socialcenter_event_facebook_available";
constexpr const char* kLINENotification = "my_socialcenter_event_line_available";

}  // namespace

ResultDialog::~ResultDialog() {
    engine::NotificationCenter::shared().removeAllObservers(this);
}

bool ResultDialog::init(int stageIndex, LocalKeyDispatcher* keys) {
    if (!ModalLayer::init()) return false;
    // Zero waiting time lets the dialog be closed as soon as the opening animation is done.
    setIgnoreLeaveTime(0);
    setLocalKeyDispatcher(keys);
    stageIndex_ = stageIndex;
    contentLayer_ = addFramedContent(kFrameSize, kFrameCentre, kContentOffset);
    if (!contentLayer_) return false;
    initButton();
    initContent();
    // The state is still 0 when the advert is requested, which listenRemoteConfigAdvertise accepts
    // as well as 1.
    openFrame([this] {
        contentLayer_->setVisible(true);
        listenRemoteConfigAdvertise(true);
        nextState();
    });
    return true;
}

// The share buttons start hidden and appear when their service answers. The Facebook and LINE
// positions given here are provisional, since packAfter sets them again.
void ResultDialog::initButton() {
    menu_ = engine::Menu::create();
    menu_->setPosition(engine::PointZero);
    menu_->setTouchPriority(kMenuTouchPriority);
    addButton(kMainSheet, {472, 0, 32, 32}, {272, 360}, kCloseTag, true);
    twitterButton_ = addButton(kButtonSheet, {0, 0, 40, 40}, {60, 348}, kTwitterTag, false);
    facebookButton_ = addButton(kButtonSheet, {112, 48, 40, 40}, {108, 348}, kFacebookTag, false);
    lineButton_ = addButton(kButtonSheet, {48, 0, 40, 40}, {56, 348}, kLINETag, false);
    contentLayer_->addChild(menu_);
}

ScaleMenuItemSprite* ResultDialog::addButton(const char* file, const engine::Rect& rect,
                                             const engine::Point& centre, int tag, bool visible) {
    ScaleMenuItemSprite* button = ScaleMenuItemSprite::create(
        engine::Sprite::create(file, rect), nullptr, this, menu_selector(ResultDialog::buttonDown));
    if (!button) return nullptr;
    button->setTag(tag);
    button->setPosition(centre);
    button->setVisible(visible);
    menu_->addChild(button);
    return button;
}

void ResultDialog::initContent() {
    engine::LabelTTF* label = engine::LabelTTF::create(contentText(), "Arial-BoldMT", 16);
    label->setColor(engine::ColorWhite);
    // Anchored at the middle of its top edge, so longer text grows downwards from y = 216, away
    // from the hero.
    label->setAnchorPoint({0.5f, 1});
    label->setPosition(160, 216);
    contentLayer_->addChild(label);
    if (HeroSprite* hero = engine::create<HeroSprite>(stageIndex_)) {
        hero->setPosition(160, hero->getContentSize().height / 2 + 242);
        contentLayer_->addChild(hero);
    }
}

std::string ResultDialog::contentText() {
    return heroText("result.learned");
}

std::string ResultDialog::tweetText() {
    return heroText("share.result") + storeLinksText();
}

std::string ResultDialog::heroText(const char* id) const {
    // Stage indexes count from 0 and the text from 1: index 39 reads as "40".
    const std::string stage = std::to_string(stageIndex_ + 1);
    return engine::fillIn(engine::StringTable::shared().get(id),
                          {{"stage", stage}, {"hero", get_hero_name(stageIndex_)}});
}

void ResultDialog::onEnter() {
    FrameLayer::onEnter();
    attachToLocalKeyDispatcher();
    // The observers are registered before the first question is asked, so an answer that comes
    // back at once is not missed.
    engine::NotificationCenter& centre = engine::NotificationCenter::shared();
    centre.addObserver(this, callfuncO_selector(ResultDialog::listenSocialCenterTwitter),
                       kTwitterNotification, nullptr);
    centre.addObserver(this, callfuncO_selector(ResultDialog::listenSocialCenterFacebook),
                       kFacebookNotification, nullptr);
    centre.addObserver(this, callfuncO_selector(ResultDialog::listenSocialCenterLINE),
                       kLINENotification, nullptr);
    SocialCenter::askTwitterAvailable();
}

void ResultDialog::onExit() {
    engine::NotificationCenter::shared().removeAllObservers(this);
    detachToLocalKeyDispatcher();
    FrameLayer::onExit();
}

void ResultDialog::listenSocialCenterTwitter(engine::Ref* available) {
    if (state > 1 || !twitterButton_) return;
    twitterButton_->setVisible(engine::boolValueOf(available));
    SocialCenter::askFacebookAvailable();
}

void ResultDialog::listenSocialCenterFacebook(engine::Ref* available) {
    if (state > 1) return;
    packAfter(facebookButton_, twitterButton_, engine::boolValueOf(available));
    SocialCenter::askLINEAvailable();
}

void ResultDialog::listenSocialCenterLINE(engine::Ref* available) {
    if (state > 1) return;
    packAfter(lineButton_, facebookButton_, engine::boolValueOf(available));
}

void ResultDialog::packAfter(ScaleMenuItemSprite* button, const ScaleMenuItemSprite* before,
                             bool available) {
    if (!button || !before) return;
    engine::Point place = before->getPosition();
    if (before->isVisible()) place.x += before->getContentSize().width + kShareButtonGap;
    button->setPosition(place);
    button->setVisible(available);
}

void ResultDialog::listenRemoteConfigAdvertise(bool flag) {
    // Once closing has begun, a late call must not bring back the advert that closeByPlayer hid.
    if (state == 0 || state == 1) AdvertisingController::showResultIconAd(flag);
}

void ResultDialog::buttonDown(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (state != 1 || !button) return;
    // Handled ahead of the shared sound below, as closeByPlayer plays its own.
    if (button->getTag() == kCloseTag) {
        closeByPlayer(true);
        return;
    }
    playSound(se_ok);
    const std::string text = tweetText();
    switch (button->getTag()) {
        case kTwitterTag:
            SocialCenter::openTwitterPost(text.c_str(), nullptr);
            break;
        case kFacebookTag:
            SocialCenter::openFacebookPost(text.c_str(), nullptr);
            break;
        case kLINETag:
            SocialCenter::openLINEPost(text.c_str(), nullptr);
            break;
        default:
            break;
    }
}

void ResultDialog::closeByPlayer(bool withSound) {
    // closeFrame refuses while the frame is opening or already closing, so a repeated press
    // neither plays the sound nor advances the state twice.
    if (!closeFrame({})) return;
    if (withSound) playSound(se_ok);
    nextState();
    AdvertisingController::showResultIconAd(false);
}

// Closes silently, and takes the key even when closing is refused, so that the screen underneath
// doesn't react to it.
bool ResultDialog::onBackKeyClicked() {
    closeByPlayer(false);
    return true;
}

// Doesn't pass the touch to the base class, so a tap beside the buttons leaves the dialog open.
bool ResultDialog::onTouchBegan(engine::Touch*) {
    return true;
}
