#pragma once

#include <string>
#include <string_view>

namespace qm {

// Wheel letters ("Option") hold 3 … 7 letters, all capitals A–Z or all lower-case a–z.
inline constexpr int kWheelMinLetters = 3;
inline constexpr int kWheelMaxLetters = 7;

// Why `option` cannot be a wheel, or "" when it can.
std::string wheelProblem(std::string_view option);

// Why `word` cannot be traced on the wheel `option` (each wheel letter used at most once,
// in the wheel's case, since the traced word is compared character by character), or ""
// when it can. Example: "letter 'Q' is not on the wheel \"TEARS\"".
std::string spellingProblem(std::string_view option, std::string_view word);

}  // namespace qm
