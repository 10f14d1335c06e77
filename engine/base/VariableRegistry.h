#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace qe {

// Scalar game variables by name (the game's globals), readable and writable by tools
// such as the headless driver's `dump` and `set`. The registry holds pointers: each
// variable must outlive it (globals do).
class VariableRegistry {
  public:
    using Slot = std::variant<bool*, int*, float*>;
    using Reading = std::variant<bool, int, float>;

    static VariableRegistry& getInstance();
    void add(const std::string& name, bool* v) { slots_[name] = v; }
    void add(const std::string& name, int* v) { slots_[name] = v; }
    void add(const std::string& name, float* v) { slots_[name] = v; }

    // Every variable with its current value, by name.
    std::map<std::string, Reading> readAll() const;
    bool contains(const std::string& name) const { return slots_.count(name) != 0; }
    // Parses `text` for the variable's type ("true"/"false"/"1"/"0" for bools).
    // Returns an error message, or nullopt on success.
    std::optional<std::string> set(const std::string& name, const std::string& text);

  private:
    std::map<std::string, Slot> slots_;
};

}  // namespace qe
