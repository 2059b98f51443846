#include "platform/device/password_vault.h"

#include <openssl/evp.h>

#include "base/error.h"
#include "base/hex.h"
#include "base/log.h"
#include "platform/device/files.h"
#include "platform/device/random_bytes.h"
#include "platform/device/store_files.h"

namespace lantern {
namespace {

// A sealed password is the nonce, the tag and the cipher text. The account is authenticated with it, so that it
// cannot be moved to another account.
constexpr size_t keySize = 32;
constexpr size_t nonceSize = 12;
constexpr size_t tagSize = 16;

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Transforms `text` in place. Encrypting fills `tag`; decrypting fails unless it matches.
bool RunCipher(Direction direction, std::string_view key, std::string_view nonce, std::string_view account,
               std::string& text, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool encrypts = direction == Direction::Encrypt;
    auto* bytes = reinterpret_cast<unsigned char*>(text.data());
    int count = 0;
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), encrypts) &&
           EVP_CipherUpdate(cipher, nullptr, &count, Bytes(account), static_cast<int>(account.size())) &&
           EVP_CipherUpdate(cipher, bytes, &count, bytes, static_cast<int>(text.size())) &&
           (encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data())) &&
           EVP_CipherFinal_ex(cipher, bytes + text.size(), &count) &&
           (!encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()));
}

std::string Seal(std::string_view key, std::string_view account, std::string password) {
    const std::string nonce = RandomBytes(nonceSize);
    std::string tag(tagSize, '\0');
    if (!RunCipher(Direction::Encrypt, key, nonce, account, password, tag)) throw Error("a password cannot be sealed");
    return nonce + tag + password;
}

std::optional<std::string> Unseal(std::string_view key, std::string_view account, const std::string& sealed) {
    if (sealed.size() < nonceSize + tagSize) return std::nullopt;
    std::string tag = sealed.substr(nonceSize, tagSize);
    std::string password = sealed.substr(nonceSize + tagSize);
    if (!RunCipher(Direction::Decrypt, key, sealed.substr(0, nonceSize), account, password, tag)) return std::nullopt;
    return password;
}

}  // namespace

PasswordVault::PasswordVault(const std::filesystem::path& folder) : keyFile_(folder / "passwords.key") {
    sealed_.Open(folder / "passwords.json");
}

std::optional<std::string> PasswordVault::Find(const std::string& account) const {
    if (!sealed_.HasKey(account)) return std::nullopt;
    const auto key = StoredKey();
    const auto sealed = TryFromHex(sealed_.GetString(account));
    auto password = key && sealed ? Unseal(*key, account, *sealed) : std::nullopt;
    if (!password) LogWarning("{} does not open a saved password", keyFile_.string());
    return password;
}

void PasswordVault::Set(const std::string& account, const std::string& password) {
    auto key = StoredKey();
    if (!key) key = madeKey_ = RandomBytes(keySize);
    // A key made in this run that the folder did not take is written again before each password sealed under it, so
    // that no password reaches the disk without its key once the folder takes writes again.
    if (key == madeKey_ && TryReadFile(keyFile_) != key) StoreFiles::Instance().Write(keyFile_, *key);
    sealed_.SetString(account, ToHex(Seal(*key, account, password)));
}

std::optional<std::string> PasswordVault::StoredKey() const {
    auto key = TryReadFile(keyFile_);
    return key && key->size() == keySize ? key : madeKey_;
}

}  // namespace lantern
