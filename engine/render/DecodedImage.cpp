/*
 * Decodes an image at most once: whichever of run() and wait() claims it first calls the decoder,
 * and a wait() that loses the claim blocks on the shared future.
 */
#include "engine/render/DecodedImage.h"

namespace qe {
namespace {

ImageDecoder& installed() {
    static ImageDecoder decoder;
    return decoder;
}

}  // namespace

// result_ is taken from promise_, so promise_ must stay declared before it.
PendingDecode::PendingDecode(ImageDecoder decoder, std::string path)
    : decoder_(std::move(decoder)),
      path_(std::move(path)),
      result_(promise_.get_future().share()) {}

void PendingDecode::run() {
    if (claim()) promise_.set_value(decoder_(path_));
}

DecodedImagePtr PendingDecode::wait() {
    if (claim()) promise_.set_value(decoder_(path_));
    return result_.get();
}

void setImageDecoder(ImageDecoder decoder) {
    installed() = std::move(decoder);
}

const ImageDecoder& imageDecoder() {
    return installed();
}

}  // namespace qe
