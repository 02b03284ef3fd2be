#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/ui/local_key_dispatcher.h"
#include "game/ui/modal_layer.h"
#include "game/ui/modal_layer_delegate.h"
#include "support/engine_fixture.h"

namespace milkatos::test {

struct ClosedCounter : ModalLayerDelegate {
    void modalLayerClosed(ModalLayer*) override { ++closed; }
    int closed = 0;
};

// A running scene to lay dialogs over, with the key dispatcher of the screen underneath.
class DialogTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = engine::create<engine::Scene>();
        engine::Director::shared().runWithScene(scene);
    }
    // Adds `dialog` over the scene, told to `closedCounter`.
    template <class T>
    T* show(T* dialog) {
        if (!dialog) return nullptr;
        dialog->setDelegate(&closedCounter);
        scene->addChild(dialog, 400);
        return dialog;
    }
    bool framesUntil(const std::function<bool()>& done, int limit = 120) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }
    engine::Scene* scene = nullptr;
    LocalKeyDispatcher keys;
    ClosedCounter closedCounter;
};

}  // namespace milkatos::test
