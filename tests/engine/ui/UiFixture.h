#pragma once
// A fresh engine with a canvas, and a shorthand for placing widgets on it.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "tests/support/TestWorld.h"

namespace cabbie::uitest {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() : ui(world.engine().EnsureModule<UiModule>()) {
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // A widget anchored at one point of its parent (canvas units, y up).
    GameObject& Widget(const char* name, GameObject& parent, Vector2 anchor, Vector2 pivot,
                       Vector2 position, Vector2 size, bool withImage = true) {
        GameObject& g = GameObject::Create(name, &parent.transform());
        auto& rt = g.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = anchor;
        rt.pivot = pivot;
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        if (withImage) g.AddComponent<Image>();
        return g;
    }
    GameObject& Widget(const char* name, Vector2 position, Vector2 size) {
        return Widget(name, *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }
    static const UiRect& ScreenRect(GameObject& g) {
        return g.GetComponent<RectTransform>()->screenRect();
    }

    testkit::TestWorld world;
    UiModule& ui;
    GameObject* canvas = nullptr;
};

}  // namespace cabbie::uitest
