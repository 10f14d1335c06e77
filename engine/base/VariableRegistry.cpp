/*
 * Reads and changes game variables by name through the pointers held in slots_. A reading is a
 * copy of the value at the time of the call. A write looks the name up, parses the text for the
 * variable's type and stores only after the whole text was accepted, so a rejected text leaves the
 * old value in place.
 */
#include "engine/base/VariableRegistry.h"

#include <charconv>
#include <cstdlib>

namespace qe {

VariableRegistry& VariableRegistry::getInstance() {
    static VariableRegistry registry;
    return registry;
}

std::map<std::string, VariableRegistry::Reading> VariableRegistry::readAll() const {
    std::map<std::string, Reading> out;
    for (const auto& [name, slot] : slots_)
        out[name] = std::visit([](auto* p) -> Reading { return *p; }, slot);
    return out;
}

std::optional<std::string> VariableRegistry::set(const std::string& name, const std::string& text) {
    auto it = slots_.find(name);
    if (it == slots_.end()) return "unknown global \"" + name + "\"";
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (auto* b = std::get_if<bool*>(&it->second)) {
        if (text == "true" || text == "1")
            **b = true;
        else if (text == "false" || text == "0")
            **b = false;
        else
            return "\"" + name + "\" is a bool: expected true or false, got \"" + text + "\"";
        return std::nullopt;
    }
    if (auto* i = std::get_if<int*>(&it->second)) {
        int v = 0;
        auto [end, ec] = std::from_chars(first, last, v);
        // from_chars stops at the first character it can't use, so "12abc" yields 12 with end
        // short of last and is refused. A number too large for int sets ec instead.
        if (ec != std::errc() || end != last || text.empty())
            return "\"" + name + "\" is an integer: got \"" + text + "\"";
        **i = v;
        return std::nullopt;
    }
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // strtof reports no error for trailing text, only where it stopped: "1.5x" ends at the x,
    // before the end of the string, and is refused.
    if (text.empty() || end != text.c_str() + text.size())
        return "\"" + name + "\" is a number: got \"" + text + "\"";
    *std::get<float*>(it->second) = v;
    return std::nullopt;
}

}  // namespace qe
