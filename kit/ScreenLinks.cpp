/*
 * Opens, pushes or overlays screens that are known only by name. Each of these calls looks up the
 * registry entry, picks the function for the wanted way and runs it; a missing entry or an empty
 * function ends in false. The fade and the custom slide are added from outside, by working on the
 * scene at the top of the director's stack before and after the entry has run.
 */
#include "kit/ScreenLinks.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "kit/SlidingPanel.h"

namespace qm {

namespace {

// Above everything a screen or its popups draw.
constexpr int kFadeZ = 10000;

qe::LayerColor* blackCover(uint8_t opacity) {
    qe::LayerColor* cover = qe::LayerColor::create({0, 0, 0, 255});
    cover->setOpacity(opacity);
    return cover;
}

using Way = std::function<void()> qe::ScreenEntry::*;

// Way is a pointer to member, so one lookup serves open, push and layer. The result points into
// the registry's entry; it is null for an unknown name and for an empty function, which must not
// be called.
const std::function<void()>* findWay(const std::string& name, Way way, const char* verb) {
    const qe::ScreenEntry* entry = qe::ScreenRegistry::getInstance().find(name);
    if (!entry || !(entry->*way)) {
        qe::logWarning("no screen \"" + name + "\" to " + verb + " is registered");
        return nullptr;
    }
    return &(entry->*way);
}

// The scene a layer entry adds to: the top of the stack, also before it has entered.
qe::Scene* topScene() {
    const auto& stack = qe::Director::getInstance().getSceneStack();
    return stack.empty() ? nullptr : stack.back();
}

}  // namespace

bool canOpenScreen(const std::string& name) {
    const qe::ScreenEntry* entry = qe::ScreenRegistry::getInstance().find(name);
    return entry && entry->open;
}

bool openScreen(const std::string& name) {
    const auto* open = findWay(name, &qe::ScreenEntry::open, "open");
    if (open) (*open)();
    return open != nullptr;
}

bool openScreenFaded(const std::string& name, float seconds) {
    const auto* open = findWay(name, &qe::ScreenEntry::open, "open");
    qe::Scene* from = topScene();
    if (!open) return false;
    if (!from) {
        (*open)();
        return true;
    }
    qe::LayerColor* out = blackCover(0);
    from->addChild(out, kFadeZ);
    const float half = seconds / 2;
    // The opening happens half the duration later, so the action holds its own copy instead of a
    // pointer into the registry.
    std::function<void()> openIt = *open;
    out->runAction(
        qe::Sequence::create(qe::FadeTo::create(half, 255), qe::CallFunc::create([openIt, half] {
                                 openIt();
                                 // Asked again because openIt may have changed the top scene. The
                                 // new cover starts fully black, which hides the switch; with
                                 // seconds = 1 each half lasts 0.5 s.
                                 if (qe::Scene* to = topScene()) {
                                     qe::LayerColor* in = blackCover(255);
                                     to->addChild(in, kFadeZ);
                                     in->runAction(qe::Sequence::create(qe::FadeTo::create(half, 0),
                                                                        qe::RemoveSelf::create()));
                                 }
                             })));
    return true;
}

bool pushScreen(const std::string& name) {
    const auto* push = findWay(name, &qe::ScreenEntry::push, "push");
    if (push) (*push)();
    return push != nullptr;
}

bool layerScreen(const std::string& name, std::optional<float> slideSeconds) {
    const auto* layer = findWay(name, &qe::ScreenEntry::layer, "lay over the scene");
    if (!layer) return false;
    qe::Scene* scene = topScene();
    // The entry does not hand back the layer it adds, so the children are noted beforehand and
    // those that are new afterwards get the slide. Without a scene the entry still runs, but
    // nothing is slid.
    const std::vector<qe::Node*> before = scene ? scene->getChildren() : std::vector<qe::Node*>{};
    (*layer)();
    if (!slideSeconds || !scene) return true;
    for (qe::Node* child : scene->getChildren()) {
        if (std::find(before.begin(), before.end(), child) != before.end()) continue;
        // The entry has placed the layer at its start and begun its own slide.
        child->stopAllActions();
        slideIn(child, *slideSeconds);
    }
    return true;
}

}  // namespace qm
