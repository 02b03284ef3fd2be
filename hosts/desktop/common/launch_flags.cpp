/*
 * Checks the options against the game's launch hooks, then calls those hooks. The two functions
 * form a pair: the first names the earliest hook that is absent, and the second calls hooks
 * without testing them.
 */
#include "hosts/desktop/common/launch_flags.h"

#include "game/app/launch_hooks.h"

namespace desktop {

std::string missingLaunchHook(const Options& o, bool scriptSolves) {
    const LaunchHooks& hooks = launchHooks();
    const auto lacks = [](const char* what, const char* needs) {
        return std::string(what) + " needs the game to " + needs + ", which it cannot do yet";
    };
    if (o.stage && !hooks.startInStage) return lacks("--stage", "start in a stage");
    if (o.timeAttack && !hooks.startInStage) return lacks("--time-attack", "start a time attack");
    if (o.progress && !hooks.storeProgress) return lacks("--progress", "store its progress");
    if (o.items && !hooks.commitItems) return lacks("--items", "commit items into its inventory");
    if (scriptSolves && !hooks.solveRunningStage) {
        return lacks("'solve' in the script", "solve its running stage");
    }
    return "";
}

void applyLaunchFlags(const Options& o) {
    const LaunchHooks& hooks = launchHooks();
    if (o.progress) hooks.storeProgress(*o.progress);
    if (o.items) hooks.commitItems(*o.items);
    // The start comes after progress and items are in place. A time attack without --stage starts
    // at stage 1, while --stage 5 --time-attack starts at 5.
    if (o.stage || o.timeAttack) hooks.startInStage(o.stage.value_or(1), o.timeAttack);
}

}  // namespace desktop
