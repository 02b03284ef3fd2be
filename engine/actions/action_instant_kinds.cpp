/*
 * Instant actions do their whole effect in a single update on the target and ignore the progress
 * value. Showing and hiding are each other's reverse, whatever the node's visibility was before.
 */
#include "engine/actions/action_instant_kinds.h"

#include "engine/scene/node.h"

namespace engine {

Show* Show::create() {
    return engine::create<Show>();
}
Show* Show::clone() const {
    return create();
}
ActionInstant* Show::reverse() const {
    return Hide::create();
}
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return engine::create<Hide>();
}
Hide* Hide::clone() const {
    return create();
}
ActionInstant* Hide::reverse() const {
    return Show::create();
}
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return engine::create<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

RemoveSelf* RemoveSelf::clone() const {
    return create(cleanup_);
}

void RemoveSelf::update(float) {
    if (!target_) return;
    // Removal can drop the parent's reference to the target, so this one keeps the node alive
    // until the call below has returned.
    RetainGuard keepTarget(target_);
    target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
