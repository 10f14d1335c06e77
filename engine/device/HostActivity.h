#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qe {

// One call of a static method of the host activity, e.g. {"<activity class>", "popup1", "()V"}.
struct HostCall {
    std::string className;
    std::string method;
    std::string signature;  // the native-interface signature, "()V" for no arguments
    bool operator==(const HostCall&) const = default;
};

// The static methods of the host activity the game runs in. Game thread only.
// The host has one activity, so the class name is recorded but does not select methods;
// a method is found by name and signature. Every call is recorded, found or not.
class HostActivity {
  public:
    // Runs the method the host registered under (method, signature); returns false and does
    // nothing else when there is none.
    static bool callStaticVoidMethod(const std::string& className, const std::string& method,
                                     const std::string& signature);

    // Registers what the host does for a method (the desktop: its exit dialog for "popup1",
    // "()V"). An empty function removes the method.
    static void setStaticMethod(const std::string& method, const std::string& signature,
                                std::function<void()> body);

    // Every call since the last clear(), oldest first.
    static const std::vector<HostCall>& recorded();
    static void clear();
};

}  // namespace qe
