/*
 * Wraps an encoded message in a `Package` and unwraps it again. `Pack` records in the mark bits
 * which steps it applied, and `Unpack` follows those bits, so the receiver needs no `Packing`,
 * just the same key.
 */
#include "net/envelope.h"

#include "net/cipher.h"
#include "net/encoding.h"
#include "net/length_limits.h"
#include "net/messages/package.pb.h"
#include "net/quicklz.h"

namespace lantern {
namespace {

constexpr int compressedMark = 1 << 29;
constexpr int encryptedMark = 1 << 30;

}  // namespace

std::string Pack(const Envelope& envelope, Packing packing, std::string_view cipherKey) {
    std::string content = envelope.body;
    // Compression comes first because encrypted bytes hardly shrink; `Unpack` must undo the steps
    // in reverse. With both, the mark is 536870912 + 1073741824 = 1610612736.
    if (packing.compress) content = quicklz::Compress(content);
    if (packing.encrypt) content = Encrypt(content, cipherKey);

    protobuf::Package package;
    package.set_cmd(envelope.cmd);
    package.set_content(std::move(content));
    package.set_mark((packing.compress ? compressedMark : 0) | (packing.encrypt ? encryptedMark : 0));
    return Encode(package);
}

Envelope Unpack(std::string_view payload, std::string_view cipherKey) {
    protobuf::Package package;
    DecodeInto(package, payload);

    std::string body = std::move(*package.mutable_content());
    if ((package.mark() & encryptedMark) != 0) body = Decrypt(body, cipherKey);
    if ((package.mark() & compressedMark) != 0) body = quicklz::Decompress(body, maxReceivedLength);
    return {package.cmd(), std::move(body)};
}

}  // namespace lantern
