/*
 * Fills a string with bytes from OpenSSL's random generator, and throws rather than return bytes
 * that were not filled.
 */
#include "platform/device/random_bytes.h"

#include <openssl/rand.h>

#include "base/error.h"

namespace lantern {

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw Error("the system gives no random bytes");
    }
    return bytes;
}

}  // namespace lantern
