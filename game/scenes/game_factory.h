#pragma once

class Game;
class GameProc;

// The stage of index `type` (0-39 for stages 1-40) on `host`, autoreleased; null for any other
// index or when the stage cannot be built.
Game* gameFactory(int type, GameProc* host);
