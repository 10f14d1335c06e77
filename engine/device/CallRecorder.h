#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace qe {

// One call made by the game to a recorded service, e.g. {"effect", {"button_common.mp3"}}
// or {"AdMob.show", {"rewarded"}}. The headless dump prints it as ["effect","button_common.mp3"].
struct RecordedCall {
    std::string name;
    ValueVector args{};
    bool operator==(const RecordedCall&) const = default;
};

// Writes the call as a JSON array: ["effectsVolume",0.01]. Arguments of a type a recorder
// never uses (data, date, containers) are written as their type name in a string.
std::ostream& operator<<(std::ostream& out, const RecordedCall& call);

// The log of calls behind the audio recorder and the simulated ad kit. Game thread only.
class CallRecorder {
  public:
    void record(std::string name, ValueVector args = {});

    // Everything recorded since the last take() or clear(), oldest first.
    const std::vector<RecordedCall>& recorded() const { return calls_; }
    // Returns what recorded() holds and clears it ("events since the last dump").
    std::vector<RecordedCall> take();
    void clear() { calls_.clear(); }

  private:
    std::vector<RecordedCall> calls_;
};

}  // namespace qe
