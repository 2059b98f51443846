#include "net/envelope.h"

#include "net/cipher.h"
#include "net/encoding.h"
#include "net/length_limits.h"
#include "net/messages/package.pb.h"
#include "net/quicklz.h"

namespace lantern {
namespace {

constexpr int kCompressedMark = 1 << 29;
constexpr int kEncryptedMark = 1 << 30;

}  // namespace

std::string Pack(const Envelope& envelope, Packing packing, std::string_view cipherKey) {
    std::string content = envelope.body;
    if (packing.compress) content = quicklz::Compress(content);
    if (packing.encrypt) content = Encrypt(content, cipherKey);

    protobuf::Package package;
    package.set_cmd(envelope.cmd);
    package.set_content(std::move(content));
    package.set_mark((packing.compress ? kCompressedMark : 0) | (packing.encrypt ? kEncryptedMark : 0));
    return Encode(package);
}

Envelope Unpack(std::string_view payload, std::string_view cipherKey) {
    protobuf::Package package;
    DecodeInto(package, payload);

    std::string body = std::move(*package.mutable_content());
    if ((package.mark() & kEncryptedMark) != 0) body = Decrypt(body, cipherKey);
    if ((package.mark() & kCompressedMark) != 0) body = quicklz::Decompress(body, kMaxReceivedLength);
    return {package.cmd(), std::move(body)};
}

}  // namespace lantern
