// Any bytes either load as a table or fail with an `Error`, and the texts that load are well-formed.

#include <cstdint>
#include <cstdlib>

#include "base/utf8.h"
#include "config/row_reader.h"

namespace lantern {
namespace {

/// Has a column of every kind, with names short enough for the fuzzer to find their marks.
struct FuzzedRow : Row<FuzzedRow> {
    int id = 0;
    List<int> a;
    std::string text;
    List<IntStrTerm> b;
    float number = 0;
    List<TripleIntTerm> c;
};
BOOST_DESCRIBE_STRUCT(FuzzedRow, (), (id, a, text, b, number, c))

void Load(std::string bytes) {
    try {
        for (const auto& [key, row] : ReadRows<FuzzedRow>(DecodeText(std::move(bytes)))) {
            const bool wellFormed = EncodeUtf8(DecodeUtf8(row->text)) == row->text;
            if (!wellFormed || row->text.find_first_of("\t\r\n") != std::string::npos) std::abort();
        }
    } catch (const Error&) {
        // A file without a header.
    }
}

}  // namespace
}  // namespace lantern

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lantern::Load(std::string(data, data + size));
    return 0;
}
