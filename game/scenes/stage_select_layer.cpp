/*
 * Builds the stage tiles on a layer that scrolls sideways and turns each button press into a page
 * slide or a change of scene. The saved progress decides which tiles are open, which page may come
 * first and whether the time-attack button is offered. A press counts only in mode 1 and then
 * moves the mode on, which blocks further presses until a slide sets it back. The chosen stage and
 * the kind of run travel in shared static fields, written before the next scene is created because
 * that scene reads them while being built.
 */
#include "game/scenes/stage_select_layer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/action_ease.h"
#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/sequence.h"
#include "engine/data/user_default.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/persistence/inventory.h"
#include "game/persistence/save_data.h"
#include "game/platform/game_center.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/rule_layer.h"
#include "game/scenes/rule_scene.h"
#include "game/scenes/scene_fade.h"
#include "game/scenes/stage_select_scene.h"
#include "game/scenes/title_scene.h"
#include "game/ui/digit_rects.h"
#include "game/ui/number_counter.h"
#include "game/ui/scale_menu_item_sprite.h"
#include "game/util/sound_names.h"

namespace {
constexpr const char* kSheet = "select_obj.png";
constexpr int kStageCount = 40;
constexpr int kStagesPerPage = 20;
constexpr int kStagesPerRow = 5;
constexpr float kPageWidth = 320;
constexpr float kScrollSeconds = 0.4f;
constexpr float kScrollEaseRate = 2;
constexpr engine::Rect kLock{0, 0, 48, 48};
constexpr engine::Rect kClearedMark{432, 280, 24, 24};
constexpr float kClearedMarkInset = 6;
constexpr const char* kTileFont = "Arial-BoldMT";
constexpr float kTileNumberSize = 14;
constexpr float kTileNumberY = 9;

constexpr DigitRects kDigits = digitRects({264, 280}, {16, 16}, 16);

// Stages 1-20 fill the sheet's grid from cell 1, stages 21-40 from cell 27; cell 0 is the lock.
engine::Rect stageIcon(int stageIndex) {
    // Rows hold nine cells, 56 apart, with a 48-wide picture in each. Index 8 gives cell 9, at x 0
    // and y 56; index 19 gives cell 20, while index 20 jumps to cell 27, the start of the fourth
    // row, at x 0 and y 168.
    const int cell = stageIndex < kStagesPerPage ? stageIndex + 1 : stageIndex + 7;
    return {56.0f * (cell % 9), 56.0f * (cell / 9), 48, 48};
}

engine::Sprite* picture(const char* file, const engine::Rect& rect) {
    return engine::Sprite::create(file, rect);
}
}  // namespace

StageSelectLayer* StageSelectLayer::create() {
    return engine::create<StageSelectLayer>();
}

void StageSelectLayer::update(float) {}

bool StageSelectLayer::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    if (engine::Sprite* background = picture("select_bg.png", {0, 0, 320, 480})) {
        background->setAnchorPoint({0, 0});
        background->setPosition(0, 0);
        addChild(background);
    }
    // The tiles get a layer of their own so that moving its x shifts both pages while the
    // background and the screen buttons stay in place.
    scrollLayer_ = engine::create<engine::Layer>();
    if (!scrollLayer_) return false;
    addChild(scrollLayer_);
    initButton();
    scheduleUpdate();
    return true;
}

void StageSelectLayer::initButton() {
    // A stored value out of range still leaves stage 1 open.
    const int progress =
        std::clamp(SaveData::sharedSaveData()->getIntegerForKey(GameCenter::kBoardStageProgress), 0,
                   kStageCount);
    addStageRows(progress);
    // The buttons have to exist before the steps below, which set the visibility of the
    // time-attack button and the arrows.
    addScreenButtons();
    // Whole-number division: index 19 opens page 0 and index 20 opens page 1.
    int page = StageSelectScene::lastStageSelect / kStagesPerPage;
    if (progress >= kStageCount) {
        showBestTime();
    } else {
        if (timeAttackButton_) timeAttackButton_->setVisible(false);
        // With exactly 20 stages cleared, stage 21 has opened on the second page while the last
        // stage played may still be on the first. Other progress values keep the page of the last
        // stage, so a player with 25 cleared who replays stage 3 comes back to page 0.
        if (progress == kStagesPerPage) page = 1;
    }
    showPage(std::clamp(page, 0, 1));
}

void StageSelectLayer::addStageRows(int progress) {
    for (int page = 0; page < 2; ++page) {
        for (int row = 0; row < 4; ++row) {
            std::vector<engine::MenuItem*> items;
            // Page 1, row 2 starts at 20 + 10 = 30, so that row holds indices 30 to 34, which are
            // stages 31 to 35.
            const int first = kStagesPerPage * page + kStagesPerRow * row;
            for (int i = first; i < first + kStagesPerRow; ++i) {
                ScaleMenuItemSprite* item = ScaleMenuItemSprite::create(
                    picture(kSheet, stageIcon(i)), nullptr, picture(kSheet, kLock), this,
                    menu_selector(StageSelectLayer::buttonDown));
                if (!item) continue;
                // The tag is the stage index that buttonDown reads back; the screen buttons use
                // tags from 100 up, so the two ranges do not meet.
                item->setTag(i);
                // Progress counts the cleared stages and so is also the index of the next one to
                // play: with 7 cleared, indices 0 to 7 are enabled, stages 1 to 8.
                item->setEnabled(i <= progress);
                markTile(item, i, progress);
                items.push_back(item);
            }
            engine::Menu* menu = engine::Menu::createWithArray(items);
            // The second page lies one screen width to the right, centred on x 480, and comes into
            // view when the layer moves to -320. The rows go down from y 328 to y 112.
            menu->setPosition(160 + kPageWidth * page, 328 - 72.0f * row);
            menu->alignItemsHorizontallyWithPadding(8);
            scrollLayer_->addChild(menu, 0, rowMenuTag(page, row));
        }
    }
}

// A locked tile says which stage it keeps, and a cleared one carries a star in its corner, so the
// player sees at once how far the road goes.
void StageSelectLayer::markTile(engine::Node* tile, int stageIndex, int progress) {
    const engine::Size size = tile->getContentSize();
    // The tile whose index equals the progress gets neither mark: it is open but not yet cleared.
    if (stageIndex > progress) {
        engine::LabelTTF* number =
            engine::LabelTTF::create(std::to_string(stageIndex + 1), kTileFont, kTileNumberSize);
        if (!number) return;
        number->setPosition(size.width / 2, kTileNumberY);
        tile->addChild(number);
    } else if (stageIndex < progress) {
        engine::Sprite* star = picture(kSheet, kClearedMark);
        if (!star) return;
        star->setPosition(size.width - kClearedMarkInset, size.height - kClearedMarkInset);
        tile->addChild(star);
    }
}

// A button whose picture cannot be loaded is left out; the menu skips it.
void StageSelectLayer::addScreenButtons() {
    const auto button = [this](const char* file, const engine::Rect& rect, int tag,
                               engine::Point centre) {
        ScaleMenuItemSprite* item = ScaleMenuItemSprite::create(
            picture(file, rect), nullptr, this, menu_selector(StageSelectLayer::buttonDown));
        if (!item) return item;
        item->setTag(tag);
        item->setPosition(centre);
        return item;
    };
    engine::MenuItem* back = button("main_obj.png", {0, 0, 32, 32}, kBackToTitle, {32, 24});
    // Both arrows share one spot, and showPage leaves just one of them visible.
    nextPageButton_ = button(kSheet, {344, 112, 32, 32}, kNextPage, {288, 24});
    previousPageButton_ = button(kSheet, {384, 112, 32, 32}, kPreviousPage, {288, 24});
    timeAttackButton_ = button(kSheet, {112, 280, 144, 24}, kTimeAttack, {160, 28});
    engine::Menu* menu = engine::Menu::createWithItems(
        {back, nextPageButton_, previousPageButton_, timeAttackButton_});
    // With the menu at the origin, the centres given above are screen coordinates.
    menu->setPosition(0, 0);
    addChild(menu);
}

// Brings the page number, the scroll position and the arrows into line at once, without animation;
// used for the first display and again at the end of a slide.
void StageSelectLayer::showPage(int page) {
    page_ = page;
    scrollLayer_->setPositionX(-kPageWidth * page);
    if (nextPageButton_) nextPageButton_->setVisible(page < 1);
    if (previousPageButton_) previousPageButton_->setVisible(page > 0);
}

void StageSelectLayer::showBestTime() {
    // The record is kept in hundredths of a second: 12345 is split into 123 and 45 around the
    // point.
    const long long best =
        SaveData::sharedSaveData()->getLongLongForKey(GameCenter::kBoardTimeAttack, 0);
    if (best <= 0) return;
    if (NumberCounter* seconds = NumberCounter::create(kSheet, 3)) {
        seconds->setupWithDigits(3, kDigits, 18, false);
        seconds->setPosition(166, 64);
        seconds->setValue(best / 100);
        addChild(seconds);
    }
    if (engine::Sprite* point = picture(kSheet, {424, 280, 8, 16})) {
        point->setAnchorPoint({0, 1});
        point->setPosition(168, 64);
        addChild(point);
    }
    if (NumberCounter* hundredths = NumberCounter::create(kSheet, 2)) {
        hundredths->setupWithDigits(2, kDigits, 18, true);
        hundredths->setPosition(212, 64);
        hundredths->setValue(best % 100);
        addChild(hundredths);
    }
}

void StageSelectLayer::onEnterTransitionDidFinish() {
    GameProc::onEnterTransitionDidFinish();
    nextMode();
}

// In any mode, even during a page scroll, but only once: the first scene change of this screen
// is the one that stands.
void StageSelectLayer::keyBackClicked() {
    if (leaving_) return;
    leaveFor(TitleScene::create());
    nextMode();
}

void StageSelectLayer::leaveFor(engine::Scene* next) {
    // Kept apart from the mode because the back key can leave during a slide, and the end of that
    // slide would otherwise return the mode to 1 and let a button start a second scene change.
    leaving_ = true;
    replaceSceneWithFade(next);
}

void StageSelectLayer::buttonDown(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (mode != 1 || !item) return;
    const int tag = item->getTag();
    if (tag >= 0 && tag < kStageCount) {
        chooseStage(tag);
    } else if (tag == kBackToTitle) {
        playSe(se_ok);
        leaveFor(TitleScene::create());
    } else if (tag == kNextPage || tag == kPreviousPage) {
        playSe(se_ok);
        const int target = tag == kNextPage ? 1 : 0;
        // Returns before nextMode: with no slide to run, nothing would set the mode back to 1 and
        // the buttons would stop answering.
        if (page_ == target) return;
        scrollLevelLayer(target);
    } else if (tag == kTimeAttack) {
        startTimeAttack();
    } else {
        return;
    }
    // Mode 2 covers both cases: a slide returns to 1 by itself, a change of scene does not.
    nextMode();
}

void StageSelectLayer::chooseStage(int stageIndex) {
    playSe(se_ok);
    StageSelectScene::lastStageSelect = stageIndex;
    // These settings are shared and outlast the screen, so a normal stage has to undo what an
    // earlier time attack left in them.
    GameScene::isTimeAttacking = false;
    Inventory::sharedInstance()->setInstanceMode(false);
    if (engine::UserDefault::shared().getBoolForKey(RuleLayer::kVisitedKey)) {
        leaveFor(GameScene::create());
        return;
    }
    // The title sets this static flag to true; left so, a tap on the rules would go back there
    // instead of on to the chosen stage.
    RuleScene::backToTitle = false;
    leaveFor(RuleScene::create());
}

void StageSelectLayer::startTimeAttack() {
    playSe(se_ok);
    StageSelectScene::lastStageSelect = 0;
    GameScene::isTimeAttacking = true;
    Inventory::sharedInstance()->setInstanceMode(true);
    // The stages add to this total as they are played, so without the reset a new run would begin
    // with the time of the last one.
    GameScene::timeAttackTime = 0;
    leaveFor(GameScene::create());
}

void StageSelectLayer::scrollLevelLayer(int page) {
    engine::FiniteTimeAction* slide = engine::EaseInOut::create(
        engine::MoveTo::create(kScrollSeconds, {-kPageWidth * page, 0}), kScrollEaseRate);
    // The page number and the arrows change only when the slide has landed; until then they still
    // describe the page being left.
    engine::CallBlock* arrive = engine::CallBlock::create([this, page] {
        showPage(page);
        if (!leaving_) setMode(1);
    });
    scrollLayer_->runAction(engine::Sequence::create({slide, arrive}));
}
