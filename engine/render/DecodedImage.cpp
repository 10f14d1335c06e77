#include "engine/render/DecodedImage.h"

namespace qe {
namespace {

ImageDecoder& installed() {
    static ImageDecoder decoder;
    return decoder;
}

}  // namespace

void setImageDecoder(ImageDecoder decoder) {
    installed() = std::move(decoder);
}

const ImageDecoder& imageDecoder() {
    return installed();
}

}  // namespace qe
