#pragma once

// Every timed action, for files that use many of them.
#include "engine/actions/action_ease.h"
#include "engine/actions/action_fade.h"
#include "engine/actions/action_instant_kinds.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_rotate.h"
#include "engine/actions/action_scale.h"
#include "engine/actions/action_tint.h"
#include "engine/actions/blink.h"
#include "engine/actions/call_func.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/repeat.h"
#include "engine/actions/sequence.h"
#include "engine/actions/spawn.h"
