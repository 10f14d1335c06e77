/*
 * Keeps the ways to show each screen under its class name, and wraps them so that showing a screen
 * also prefetches the screens it leads to. The wrapping happens once, in add(), so callers of
 * find() get it without asking.
 */
#include "engine/runtime/ScreenRegistry.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenPrefetch.h"
#include "engine/runtime/Transition.h"

namespace qe {

std::function<void()> replaceWith(std::function<Scene*()> make, float fadeSeconds) {
    // make() runs at each call, not here, so every opening gets a scene of its own.
    return [make = std::move(make), fadeSeconds] {
        Scene* scene = make();
        if (!scene) return;
        Director& director = Director::getInstance();
        if (fadeSeconds > 0)
            director.replaceScene(TransitionFade::create(fadeSeconds, scene));
        else
            director.replaceScene(scene);
    };
}

ScreenRegistry& ScreenRegistry::getInstance() {
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::add(const std::string& className, ScreenEntry entry) {
    // Empty ways stay empty rather than being wrapped, so a caller can still test whether a way
    // exists.
    for (std::function<void()>* way : {&entry.open, &entry.push, &entry.layer}) {
        if (!*way) continue;
        *way = [className, show = std::move(*way)] {
            show();
            prefetchScreensOpenedBy(className);
        };
    }
    screens_[className] = std::move(entry);
}

const ScreenEntry* ScreenRegistry::find(const std::string& className) const {
    auto it = screens_.find(className);
    return it == screens_.end() ? nullptr : &it->second;
}

std::vector<std::string> ScreenRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : screens_) out.push_back(name);
    return out;
}

}  // namespace qe
