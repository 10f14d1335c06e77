#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace qe {

// An image file decoded ahead of the frame that first draws it. The pixels are in the
// host's own layout, kept alive by `pixels`; the engine only carries them to the renderer,
// with what its fast paths need to know.
struct DecodedImage {
    int width = 0, height = 0;
    bool opaque = false;             // every pixel's alpha is 255
    std::optional<Color4B> uniform;  // every pixel is this colour
    std::shared_ptr<void> pixels;
};
using DecodedImagePtr = std::shared_ptr<const DecodedImage>;

// Decodes one file; nullptr when it cannot (the renderer then tries again itself and says
// why). Called on worker threads: it must not touch the renderer.
using ImageDecoder = std::function<DecodedImagePtr(const std::string& path)>;

// A decode queued for a worker thread. Whoever starts it first runs it: a frame that needs
// the pixels before any worker has begun decodes them itself instead of waiting behind
// the queue.
class PendingDecode {
  public:
    PendingDecode(ImageDecoder decoder, std::string path);
    // On a worker: decodes, unless the game thread already has.
    void run();
    // The pixels: decoded here when no worker has started, else once the worker is done.
    DecodedImagePtr wait();
    // The pixels are there: wait() returns at once.
    bool ready() const {
        return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

  private:
    bool claim() { return !started_.exchange(true); }
    ImageDecoder decoder_;
    std::string path_;
    std::atomic<bool> started_{false};
    std::promise<DecodedImagePtr> promise_;
    std::shared_future<DecodedImagePtr> result_;
};

// The host installs its decoder when it makes a renderer; without one, images are decoded
// by the renderer in the frame that first draws them.
void setImageDecoder(ImageDecoder decoder);
const ImageDecoder& imageDecoder();

}  // namespace qe
