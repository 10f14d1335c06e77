/*
 * Filters web addresses before they leave the game. An address that passes isOpenableURL is added
 * to a list and then given to a replaceable handler, whose answer goes back to the caller. Handler
 * and list share one function-local state, and clearing the list keeps the handler.
 */
#include "engine/device/Application.h"

#include <cctype>
#include <cstdio>
#include <string_view>

#include "engine/base/Log.h"

namespace qe {
namespace {

struct State {
    Application::OpenURLHandler handler;
    std::vector<std::string> recorded;
};

State& state() {
    static State s;
    return s;
}

constexpr std::string_view kScheme = "https://";

// Keeps the warning on one line whatever the address holds.
std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            // Holds a backslash, an x, two hex digits and the terminator: a newline becomes \x0a.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace

bool Application::isOpenableURL(const std::string& url) {
    // Demands at least one character after the scheme, which also keeps the indexing below in
    // range.
    if (url.size() <= kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    }
    char first = url[kScheme.size()];
    if (first == '/' || first == '?' || first == '#') return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool Application::openURL(const std::string& url) {
    if (!isOpenableURL(url)) {
        logWarning("refused to open \"" + printable(url) + "\": only https:// addresses open");
        return false;
    }
    auto& s = state();
    // Recorded before the handler runs, so the address stays listed even when the handler returns
    // false.
    s.recorded.push_back(url);
    return s.handler ? s.handler(url) : true;
}

void Application::setOpenURLHandler(OpenURLHandler handler) {
    state().handler = std::move(handler);
}

const std::vector<std::string>& Application::recorded() {
    return state().recorded;
}

void Application::clear() {
    state().recorded.clear();
}

}  // namespace qe
