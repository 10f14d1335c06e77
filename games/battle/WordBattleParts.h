#pragma once

// Timings and places the match's files share (design units, seconds).
namespace qm::battle {

inline constexpr const char* kFont = "calibrib.ttf";
inline constexpr float kVibrate = 0.1f;
// Messages and the hint panel slide this far up from behind the typing panel.
inline constexpr float kSlide = 63;
// The opponent's word shows 2 s after the turn passes to it; its score 0.2 s later.
inline constexpr float kReplyDelay = 2.0f;
inline constexpr float kReplyScoreDelay = 2.2f;
// The result panel follows the end check.
inline constexpr float kEndDelay = 2.5f;
// The turn timer waits before it drains: 4 s after a reply, 2 s at the start (4 s
// after the first match's countdown).
inline constexpr float kReplyTimerWait = 4.0f;
inline constexpr float kStartTimerWait = 2.0f;
inline constexpr float kTurnSeconds = 20.0f;
inline constexpr const char* kHintUpdateKey = "hintUpdate";

}  // namespace qm::battle
