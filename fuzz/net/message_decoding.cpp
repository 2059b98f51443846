// Any body is decoded or refused as any message of the catalogue, and what was decoded encodes to a fixed point.
#include <google/protobuf/message.h>

#include <cstdint>
#include <cstdlib>

#include "base/error.h"
#include "net/net_message.h"
#include "support/net/catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lantern;
    static const google::protobuf::LogSilencer noUtf8Complaints;
    static const auto types = MessageTypes();
    if (size < 2) return 0;
    const std::string& type = types[(data[0] << 8 | data[1]) % types.size()]->full_name();

    std::string encoded;
    try {
        encoded = Encode(*NetMessage(std::string(data + 2, data + size)).ToObject(type));
    } catch (const Error&) {
        return 0;
    }
    if (Encode(*NetMessage(encoded).ToObject(type)) != encoded) std::abort();
    return 0;
}
