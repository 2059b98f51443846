/*
 * Encrypts and decrypts messages with AES-128 in ECB mode through OpenSSL. Both public functions
 * go through RunCipher, which checks the key, runs the cipher in the direction asked and reports a
 * failed step as an Error.
 */
#include "net/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "base/error.h"

namespace lantern {
namespace {

constexpr size_t keySize = 16;
constexpr size_t blockSize = 16;

// The values are the ones EVP_CipherInit_ex takes for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string RunCipher(Direction direction, std::string_view input, std::string_view key) {
    if (key.empty()) throw Error("The message is encrypted, but no cipher key is set");
    if (key.size() != keySize) throw Error("The cipher key must be {} bytes, not {}", keySize, key.size());

    // Frees the context on every way out, the throws below included.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32, within the 36
    // reserved.
    std::string output(input.size() + blockSize, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int head = 0;
    int tail = 0;
    // Stops at the first step that fails, a null context included. ECB uses no IV, hence the null.
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, Bytes(key), nullptr,
                                        static_cast<int>(direction)) &&
                      EVP_CipherUpdate(context.get(), out, &head, Bytes(input), static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), out + head, &tail);
    if (!done) {
        ERR_clear_error();  // left queued, it would be blamed on the next HTTPS request
        if (direction == Direction::Encrypt) throw Error("Cannot encrypt the message");
        throw Error("Cannot decrypt the message: bad padding or a wrong key");
    }
    // Cuts the spare room off: for 20 bytes encrypted, head is 16 and tail 16.
    output.resize(head + tail);
    return output;
}

}  // namespace

std::string Encrypt(std::string_view plain, std::string_view key) {
    return RunCipher(Direction::Encrypt, plain, key);
}

std::string Decrypt(std::string_view encrypted, std::string_view key) {
    return RunCipher(Direction::Decrypt, encrypted, key);
}

}  // namespace lantern
