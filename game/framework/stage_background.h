#pragma once

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The usual backdrop of a stage: the wall, 320x312 hanging from the top of the screen at z -3,
// and the floor, 320x176 standing on the bottom at z -1, so that anything put at z -2 is hidden
// by the floor and drawn over the wall.
struct StageBackground {
    static constexpr int kUpperZ = -3;
    static constexpr int kLowerZ = -1;

    // Adds both pictures to `parent`; one that cannot be loaded stays null.
    static StageBackground add(engine::Node* parent, const char* upperFile, const char* lowerFile);

    engine::Sprite* upper = nullptr;
    engine::Sprite* lower = nullptr;
};
