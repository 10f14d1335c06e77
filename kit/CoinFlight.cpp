/*
 * Moves the coin with one Sequence on the coin node, while the landing sound and callback run from
 * a separate timer on the owner. Nothing links the two, so soundDelay has to be kept in step with
 * the other durations: the defaults give 0 + 2 * (0.2 + 0.2) + 1.0 = 1.8 seconds for both.
 */
#include "kit/CoinFlight.h"

#include <vector>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/device/AudioEngine.h"
#include "engine/nodes/Node.h"

namespace qm {

void playCoinFlight(qe::Node* coin, qe::Node* owner, CoinFlightDef def) {
    coin->stopAllActions();
    coin->setPosition(def.start);
    coin->setVisible(false);
    float restX = coin->getScaleX(), restY = coin->getScaleY();
    std::vector<qe::FiniteTimeAction*> steps;
    if (def.startDelay > 0) steps.push_back(qe::DelayTime::create(def.startDelay));
    steps.push_back(qe::Show::create());
    for (int i = 0; i < def.pulses; ++i) {
        steps.push_back(
            qe::ScaleTo::create(def.pulseStep, restX * def.pulseScale, restY * def.pulseScale));
        steps.push_back(qe::ScaleTo::create(def.pulseStep, restX, restY));
    }
    steps.push_back(qe::MoveTo::create(def.flightSeconds, def.target));
    steps.push_back(qe::Hide::create());
    if (def.returnToStart) steps.push_back(qe::Place::create(def.start));
    coin->runAction(qe::Sequence::create(steps));
    // The timer fires after this function has returned and def is gone, so the lambda carries its
    // own copy.
    auto landed = def.onLanded;
    owner->scheduleOnce(
        [landed](float) {
            qe::AudioEngine::playEffect("collect.mp3");
            if (landed) landed();
        },
        def.soundDelay, "coinFlightLanded");
}

}  // namespace qm
