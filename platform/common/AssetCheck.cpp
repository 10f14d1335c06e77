/*
 * Looks up a fixed list of relative paths under a root folder and returns those not found, in list
 * order.
 */
#include "platform/common/AssetCheck.h"

#include <filesystem>

namespace qm::host {

namespace {
constexpr const char* kRequired[] = {
    "fonts/Carlito-Bold.ttf", "images/main_bg.png", "images/bg.png", "images/level_bg.png",
    "data/Word_Data.plist",   "data/galaxy.plist",  "sounds",
};
}  // namespace

std::vector<std::string> missingGameAssets(const std::string& root) {
    std::vector<std::string> missing;
    for (const char* file : kRequired) {
        // With an error_code exists() does not throw on a file system error; such a path counts as
        // missing.
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::path(root) / file, ec))
            missing.push_back(file);
    }
    return missing;
}

}  // namespace qm::host
