#pragma once
// A picture a camera draws into instead of the screen (the minimap). The UI shows it by
// drawing `uiImage`, a pixel-less bitmap the GL renderer recognises and replaces with the
// camera's picture; the null renderer draws nothing into it.
#include <memory>

#include "engine/core/Bitmap.h"

namespace cabbie {

class RenderTexture {
public:
    RenderTexture(int width, int height)
        : width_(width), height_(height), uiImage_(std::make_shared<Bitmap>()) {
        uiImage_->width = width;
        uiImage_->height = height;
    }
    int width() const { return width_; }
    int height() const { return height_; }
    std::shared_ptr<const Bitmap> uiImage() const { return uiImage_; }

private:
    int width_;
    int height_;
    std::shared_ptr<Bitmap> uiImage_;  // no pixels: stands for this texture in UI lists
};

}  // namespace cabbie
