#pragma once

#include "game/stages/stage40/hero_base.h"

namespace stage40 {

// One of the 40 heroes of the wall before the big hero; one hit destroys him.
class SmallHero : public HeroBase {
  public:
    static constexpr int kCount = 40;
    static constexpr int kColumns = 10;

    // His own picture on the sheet: ten to a row.
    static engine::Rect rectFor(int index);

    using HeroBase::init;
    // False for an index outside 0 to 39 or a sheet that cannot be loaded.
    virtual bool init(int index);
};

}  // namespace stage40
