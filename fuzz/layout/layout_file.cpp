// Any bytes either read as a layout or fail with an `Error`, and what was read survives being written and read again.

#include <cstdint>
#include <cstdlib>

#include "ui/layout/layout_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lantern;
    std::string written;
    try {
        written = WriteLayout(ReadLayout({reinterpret_cast<const char*>(data), size}));
    } catch (const Error&) {
        return 0;
    }
    if (written.size() > size || WriteLayout(ReadLayout(written)) != written) std::abort();
    return 0;
}
