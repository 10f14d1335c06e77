#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/runtime/ScreenRegistry.h"

namespace qm::test {

// Puts `entry` in qe::ScreenRegistry under `name` for one test (an empty entry stands for
// a screen that is not written yet) and puts back what was there afterwards.
class ScopedScreen {
  public:
    ScopedScreen(std::string name, qe::ScreenEntry entry) : name_(std::move(name)) {
        auto& registry = qe::ScreenRegistry::getInstance();
        if (const qe::ScreenEntry* was = registry.find(name_)) previous_ = *was;
        registry.add(name_, std::move(entry));
    }
    ~ScopedScreen() {
        qe::ScreenRegistry::getInstance().add(name_, previous_.value_or(qe::ScreenEntry{}));
    }
    ScopedScreen(const ScopedScreen&) = delete;
    ScopedScreen& operator=(const ScopedScreen&) = delete;

  private:
    std::string name_;
    std::optional<qe::ScreenEntry> previous_;
};

}  // namespace qm::test
