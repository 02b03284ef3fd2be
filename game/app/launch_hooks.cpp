/*
 * Builds the shared hook set on the first call, its members empty.
 */
#include "game/app/launch_hooks.h"

LaunchHooks& launchHooks() {
    static LaunchHooks hooks;
    return hooks;
}
