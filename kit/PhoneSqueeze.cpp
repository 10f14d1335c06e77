/*
 * Applies the vertical squeeze by Scale_XY to whole screens and single elements.
 */
#include "kit/PhoneSqueeze.h"

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Node.h"
#include "kit/globals.h"

namespace qm {

void applyPhoneSqueeze(qe::Node* layer, qe::Node* background, float lift) {
    // Works from the current values, so a second call would lift and squeeze the layer again.
    layer->setPositionY(layer->getPositionY() + lift);
    layer->setScaleY(layer->getScaleY() * Scale_XY);
    if (background) background->setScaleY(background->getScaleY() * kBackgroundStretch);
}

qe::Vec2 standardScale() {
    return {1, Scale_XY};
}

qe::ScaleTo* scaleToStandard(float seconds, float factor) {
    return qe::ScaleTo::create(seconds, factor, factor * Scale_XY);
}

}  // namespace qm
