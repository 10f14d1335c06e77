#include "platform/headless/Driver.h"

namespace qm::headless {

bool Driver::shot(const std::string& file, std::string& error) {
    error = "shot is not available yet (no off-screen renderer in this build)";
    return false;
}

}  // namespace qm::headless
