#include "kit/PhoneSqueeze.h"

#include "engine/nodes/Node.h"
#include "kit/globals.h"

namespace qm {

void applyPhoneSqueeze(qe::Node* layer, qe::Node* background, float lift) {
    layer->setPositionY(layer->getPositionY() + lift);
    layer->setScaleY(layer->getScaleY() * Scale_XY);
    if (background) background->setScaleY(background->getScaleY() * kBackgroundStretch);
}

}  // namespace qm
