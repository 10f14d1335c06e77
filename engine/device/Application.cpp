/*
 * Decides whether a web address may be opened, and passes accepted ones on. openURL runs the
 * check, logs a refusal in escaped form, and otherwise appends the address to a process-wide log
 * before calling the installed handler. That log and the handler share one static object without
 * locking, so calls must stay on one thread. The check tests length and scheme first, and its
 * later steps index into the string relying on that.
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
// Longer addresses are no link the game ships; some hosts truncate them silently.
constexpr size_t kMaxLength = 2000;

// Characters that make an address read other than it opens: C1 controls and the marks and
// overrides that reorder text (U+061C, U+200E, U+200F, U+202A..U+202E, U+2066..U+2069),
// spelled out or percent-encoded.
bool hasHiddenCharacter(const std::string& url) {
    // Decoded first, so that one scan covers raw bytes, escapes and a mixture of both. "%E2%80%AE"
    // becomes e2 80 ae, which is U+202E, and the third-byte range below catches it. A "%" without
    // two hex digits after it stays as it is.
    std::string decoded;
    for (size_t i = 0; i < url.size(); ++i) {
        const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); };
        if (url[i] == '%' && i + 2 < url.size() && hex(url[i + 1]) && hex(url[i + 2])) {
            decoded += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += url[i];
        }
    }
    const auto at = [&](size_t i) { return static_cast<unsigned char>(decoded[i]); };
    for (size_t i = 0; i < decoded.size(); ++i) {
        // An encoded blank, "%20", decodes to 0x20 and passes here, while isOpenableURL refuses a
        // raw one.
        if (at(i) < 0x20 || at(i) == 0x7f) return true;
        if (at(i) == 0xc2 && i + 1 < decoded.size() && at(i + 1) >= 0x80 && at(i + 1) < 0xa0)
            return true;
        if (at(i) == 0xd8 && i + 1 < decoded.size() && at(i + 1) == 0x9c) return true;
        if (at(i) == 0xe2 && i + 2 < decoded.size()) {
            const unsigned second = at(i + 1), third = at(i + 2);
            if (second == 0x80 &&
                (third == 0x8e || third == 0x8f || (third >= 0xaa && third <= 0xae)))
                return true;
            if (second == 0x81 && third >= 0xa6 && third <= 0xa9) return true;
        }
    }
    return false;
}

// "user:pw@host" shows the user part where a reader expects the host.
bool hasUserInformation(std::string_view url) {
    // Only the part before the first "/", "?" or "#" counts: "host/@name" passes, "name@host/"
    // does not.
    const std::string_view authority = url.substr(0, url.find_first_of("/?#"));
    return authority.find('@') != std::string_view::npos;
}

// Keeps the warning on one line whatever the address holds.
std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            // Backslash, x, two digits and the terminating null make five bytes.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace

bool Application::isOpenableURL(const std::string& url) {
    if (url.size() <= kScheme.size() || url.size() > kMaxLength) return false;
    for (size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    }
    char first = url[kScheme.size()];
    if (first == '/' || first == '?' || first == '#') return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return !hasUserInformation(std::string_view(url).substr(kScheme.size())) &&
           !hasHiddenCharacter(url);
}

bool Application::openURL(const std::string& url) {
    if (!isOpenableURL(url)) {
        logWarning("refused to open \"" + printable(url.substr(0, kMaxLength)) +
                   (url.size() > kMaxLength ? "...\"" : "\"") +
                   ": only https:// addresses to a host, without user information, hidden "
                   "characters or more than 2000 characters, open");
        return false;
    }
    auto& s = state();
    // Logged before the handler runs, so an address the handler turns down is recorded too.
    s.recorded.push_back(url);
    return s.handler ? s.handler(url) : true;
}

void Application::setOpenURLHandler(OpenURLHandler handler) {
    state().handler = std::move(handler);
}

// The reference is to the live log: a later openURL() or clear() changes what it shows.
const std::vector<std::string>& Application::recorded() {
    return state().recorded;
}

void Application::clear() {
    state().recorded.clear();
}

}  // namespace qe
