/*
 * Animates a node from nothing to a peak and back to rest, as one sequence of scale actions.
 */
#include "kit/PopIn.h"

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Node.h"

namespace qm {

PopInDef defaultPopInDef() {
    return {};
}

void popIn(qe::Node* node, PopInDef def) {
    // Read before the scale is set to 0, or an unset rest would be 0. Rest 0.8 with overshoot 1.1
    // peaks at 0.88.
    qe::Vec2 rest = def.restScale.value_or(qe::Vec2(node->getScaleX(), node->getScaleY()));
    qe::Vec2 peak =
        def.peakScale.value_or(qe::Vec2(rest.x * def.overshoot, rest.y * def.overshoot));
    node->setScale(0);
    node->runAction(qe::Sequence::create(qe::DelayTime::create(def.delay),
                                         qe::ScaleTo::create(def.growSeconds, peak.x, peak.y),
                                         qe::ScaleTo::create(def.settleSeconds, rest.x, rest.y)));
}

}  // namespace qm
