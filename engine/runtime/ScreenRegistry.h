#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qe {

// Screens by class name, so tools (the headless driver) can open any of them the way
// the game itself does. Each screen registers itself when it is written; a screen that
// is only ever shown one way leaves the other ways empty.
struct ScreenEntry {
    std::function<void()> open;   // replace the running scene, as its caller would
    std::function<void()> push;   // push its scene, as its caller would
    std::function<void()> layer;  // add its layer to the running scene, as its callers do
};

class Scene;

// The usual `open`: replace the running scene by make(), through a fade of
// `fadeSeconds` when it is positive; nothing when make() gives no scene.
std::function<void()> replaceWith(std::function<Scene*()> make, float fadeSeconds = 0);

class ScreenRegistry {
  public:
    static ScreenRegistry& getInstance();
    void add(const std::string& className, ScreenEntry entry);
    const ScreenEntry* find(const std::string& className) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, ScreenEntry> screens_;
};

}  // namespace qe
