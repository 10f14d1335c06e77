// Any input: the reader returns a value or an error, never crashes. A value read must
// survive write -> read, and writing it again must give the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Plist.h"

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const qe::PlistResult first = qe::readPlistString(input, "fuzz.plist");
    if (!first.ok()) {
        if (first.error.line < 1 || first.error.reason.empty()) std::abort();
        return 0;
    }
    const std::string written = qe::writePlistString(*first.value);
    const qe::PlistResult second = qe::readPlistString(written, "written.plist");
    if (!second.ok() || qe::writePlistString(*second.value) != written) std::abort();
    return 0;
}
