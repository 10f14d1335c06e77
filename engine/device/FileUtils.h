#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qe {

// Resolves asset names inside one asset root. Names come from content files and code
// ("wood_button.png", "fonts/calibrib.ttf"); a name that would leave the root (an
// absolute path, a ".." component, or a symlink pointing outside) is refused and logged.
class FileUtils {
  public:
    static FileUtils& getInstance();

    // The folder holding data/, images/, fonts/, sounds/, particles/.
    void setAssetRoot(const std::string& root);
    const std::string& getAssetRoot() const { return root_; }

    // Sub-folders of the root searched in order for a bare name. Default:
    // "", "images", "data", "fonts", "sounds", "particles".
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Full path of an existing file, resolved (no symbolic link left in it), or "" when the
    // name is refused or not found (not found is not logged: callers decide whether a
    // missing asset is an error). Open it with openChecked(), which reads the file that was
    // checked.
    std::string fullPathForFilename(const std::string& name) const;

    // Opens a path from fullPathForFilename() read-only, following no symbolic link in any
    // of its parts: a file or folder swapped for a link since the check is refused (-1,
    // errno ELOOP or ENOTDIR). The caller closes the descriptor.
    static int openChecked(const std::string& path);
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

    // Whole file as bytes; empty optional when refused, missing or unreadable.
    std::optional<std::string> getDataFromFile(const std::string& name) const;

    // True when `name` may be looked up at all (relative, no "..", not empty).
    static bool isSafeName(const std::string& name);

  private:
    FileUtils();
    std::string root_;
    std::string canonicalRoot_;
    std::vector<std::string> searchPaths_;
};

}  // namespace qe
