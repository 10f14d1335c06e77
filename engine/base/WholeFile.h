#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace qe {

// A file's bytes, read into a buffer that is not zero-filled first.
struct FileBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
};

// Reads the whole of `path` into `out`. False, with `why` set ("cannot open: " or
// "cannot read: " and the system's reason), when it cannot.
bool readWholeFile(const std::string& path, FileBytes& out, std::string& why);

// Replaces `path` with `text` atomically (a temporary file beside it, then a rename): a
// crash leaves the old file or the whole new one. False, with `why` set ("cannot write: "
// and the system's reason) and no temporary file left behind, when it cannot.
bool replaceWholeFile(const std::string& path, std::string_view text, std::string& why);

}  // namespace qe
