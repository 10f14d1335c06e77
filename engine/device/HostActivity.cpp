/*
 * Runs functions registered under a method name and signature when the game calls the host
 * activity. Calls are logged first, class name included, and then looked up in the table. Table
 * and log share one function-local state, and clear() empties the log alone.
 */
#include "engine/device/HostActivity.h"

#include <map>
#include <utility>

namespace qe {
namespace {

struct State {
    std::map<std::pair<std::string, std::string>, std::function<void()>> methods;
    std::vector<HostCall> recorded;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

bool HostActivity::callStaticVoidMethod(const std::string& className, const std::string& method,
                                        const std::string& signature) {
    auto& s = state();
    s.recorded.push_back({className, method, signature});
    // The signature must match exactly: "popup1" with "()V" and "popup1" with "(I)V" are separate
    // entries.
    auto it = s.methods.find({method, signature});
    if (it == s.methods.end()) return false;
    // A copy, so that a method may replace itself (or others) while it runs.
    auto body = it->second;
    body();
    return true;
}

void HostActivity::setStaticMethod(const std::string& method, const std::string& signature,
                                   std::function<void()> body) {
    auto& methods = state().methods;
    // An empty function is never stored, since calling one would throw std::bad_function_call.
    if (body) {
        methods[{method, signature}] = std::move(body);
    } else {
        methods.erase({method, signature});
    }
}

const std::vector<HostCall>& HostActivity::recorded() {
    return state().recorded;
}

void HostActivity::clear() {
    state().recorded.clear();
}

}  // namespace qe
