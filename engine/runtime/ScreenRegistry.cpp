#include "engine/runtime/ScreenRegistry.h"

namespace qe {

ScreenRegistry& ScreenRegistry::getInstance() {
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::add(const std::string& className, ScreenEntry entry) {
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
