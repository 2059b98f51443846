/*
 * Checks the layers between a message body and the bytes of a package: compression, encryption,
 * and the envelope that applies them and records them in its mark. Known blocks and ciphertexts
 * pin the formats to other implementations, and round trips cover many sizes. Damaged input has to
 * end in an error that names the reason. Pack compresses first and encrypts second, so a reader
 * must undo the two in the opposite order.
 */
#include <fstream>
#include <random>

#include "base/text.h"
#include "net/cipher.h"
#include "net/envelope.h"
#include "net/length_limits.h"
#include "net/messages/package.pb.h"
#include "net/quicklz.h"
#include "support/base/errors.h"
#include "support/base/hex.h"
#include "support/base/temp_folder.h"

namespace lantern {
namespace {

constexpr std::string_view testKey = "0123456789abcdef";
// Upper bound on the unpacked length that Decompress may accept in these tests.
constexpr size_t sizeLimit = 100'000;

TEST(QuickLz, ReadsBlocksPackedByOtherEncoders) {
    std::ifstream file(SourcePath("tests/net/fixtures/quicklz_blocks.tsv"));
    int rows = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with('#')) continue;
        // Columns are a label for failures, the plain bytes in hex and the packed block in hex.
        const auto cells = Split(line, '\t');
        EXPECT_EQ(quicklz::Decompress(FromHex(cells.at(2)), sizeLimit), FromHex(cells.at(1))) << cells.at(0);
        ++rows;
    }
    // A file that cannot be opened yields no lines and would otherwise let the test pass without
    // checking anything.
    EXPECT_GT(rows, 0);
}

TEST(QuickLz, ReadsBackWhatItPacksAndNeverGrowsItBeyondTheHeader) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(1);
    // One letter gives long matches, while 256 values give noise that hardly compresses. Noise is
    // what tests the bound of 9 extra bytes, the size of the long header.
    for (const unsigned alphabet : {1, 2, 5, 256}) {
        for (const size_t size : {0, 1, 10, 11, 14, 31, 32, 300, 20'000}) {
            std::string plain;
            while (plain.size() < size) plain.push_back(static_cast<char>(random() % alphabet));
            const std::string block = quicklz::Compress(plain);
            // The limit equals the plain size exactly, so a block that just reaches its limit must
            // be accepted.
            EXPECT_EQ(quicklz::Decompress(block, size), plain) << alphabet << " letters, " << size << " bytes";
            EXPECT_LE(block.size(), size + 9);
        }
    }
}

TEST(QuickLz, LeavesTheLastBytesAsLiteralsForOtherDecoders) {
    // Three literals, a match of 33 bytes, four literals.
    EXPECT_EQ(quicklz::Compress(std::string(40, 'a')), FromHex("471700000028000000"
                                                               "08000080"
                                                               "616161"
                                                               "707721"
                                                               "61616161"));
}

TEST(QuickLz, RefusesDamagedBlocks) {
    // Each block breaks one rule. For example, 4502 claims a total of 2 bytes, less than its own
    // 3-byte header, and 45ff claims 255 where 7 are present. In the unfilled slot case the first
    // item is already a match, with nothing written before it to copy.
    const std::pair<const char*, const char*> cases[] = {
        {"", "ends early"},
        {"490c01000000807800000000", "level 1"},
        {"550c01000000807800000000", "level 1"},
        {"45020100", "shorter than its header"},
        {"45ff0100000080", "ends early"},
        {"440405"
         "78",
         "ends early"},
        {"450802"
         "00000080"
         "78"
         "7878",
         "ends early"},  // the block ends before the buffer does
        {"450909"
         "01000080"
         "1100",
         "unfilled slot"},
        {"450c05"
         "08000080"
         "616161"
         "7177",
         "wrong length"},
        {"450d09"
         "08000080"
         "616161"
         "707700",
         "wrong length"},
    };
    for (const auto& [block, reason] : cases)
        EXPECT_ERROR(quicklz::Decompress(FromHex(block), sizeLimit), reason) << block;
    // Four bytes against a limit of 3: too long a result has its own error type, unlike damaged
    // data.
    EXPECT_THROW(quicklz::Decompress(quicklz::Compress("four"), 3), LengthError);
}

TEST(Cipher, AgreesWithTheOpensslCommand) {
    // Padding is always added, so a text of exactly 16 bytes gains a whole block. That block
    // equals the ciphertext of the empty text, because blocks are encrypted independently under
    // the same key.
    const std::pair<const char*, const char*> cases[] = {
        {"", "377222e061a924c591cd9c27ea163ed4"},
        {"hello", "674c7ef38e78cabd9cec9c125823a639"},
        {"sixteen byte msg", "b4de8eda82f43da7c1d66a92cccafd0d377222e061a924c591cd9c27ea163ed4"},
    };
    for (const auto& [plain, encrypted] : cases) {
        EXPECT_EQ(Encrypt(plain, testKey), FromHex(encrypted));
        EXPECT_EQ(Decrypt(FromHex(encrypted), testKey), plain);
    }
}

TEST(Cipher, RefusesBadPaddingAndBadKeys) {
    const std::string encrypted = Encrypt("hello", testKey);
    EXPECT_ERROR(Decrypt(encrypted, "fedcba9876543210"), "bad padding");
    // Fifteen bytes are not a whole number of blocks, and the empty input below has no block to
    // hold padding.
    EXPECT_ERROR(Decrypt(encrypted.substr(1), testKey), "bad padding");
    EXPECT_ERROR(Decrypt("", testKey), "bad padding");
    EXPECT_ERROR(Decrypt(encrypted, ""), "no cipher key");
    EXPECT_ERROR(Encrypt("hello", "short"), "16 bytes");
}

TEST(Envelope, WritesAnEmptyContentButNoEmptyMark) {
    // a68d06 is 100006 as a varint. Content is written even when empty because Unpack rejects a
    // package without it, while a mark of 0 is left out.
    EXPECT_EQ(Pack({100006, ""}), FromHex("08a68d061200"));
    EXPECT_ERROR(Unpack(FromHex("08a68d06")), "Malformed protobuf.Package");
}

TEST(Envelope, CompressesBeforeItEncryptsAndMarksEach) {
    const std::string body(100, 'x');
    // With both packings the marks are combined into 0x60000000. Compressing after encryption
    // would gain nothing, since encrypted bytes show no repeats to exploit.
    const std::tuple<Packing, int, std::string> cases[] = {
        {{.compress = true}, 0x20000000, quicklz::Compress(body)},
        {{.encrypt = true}, 0x40000000, Encrypt(body, testKey)},
        {{.compress = true, .encrypt = true}, 0x60000000, Encrypt(quicklz::Compress(body), testKey)},
    };
    for (const auto& [packing, mark, content] : cases) {
        protobuf::Package package;
        ASSERT_TRUE(package.ParseFromString(Pack({7, body}, packing, testKey)));
        EXPECT_EQ(package.mark(), mark);
        EXPECT_EQ(package.content(), content);
    }
}

}  // namespace
}  // namespace lantern
