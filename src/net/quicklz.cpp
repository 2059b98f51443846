/*
 * Compresses and restores blocks made of a header and items, where an item is one literal byte or
 * a match that repeats earlier output. A control word of 31 item bits precedes each group of
 * items. Matches name a slot of a hash table instead of a distance, so `EncodeItems` and
 * `DecodeItems` must call `Slots::AddItem` after each item with the same start and the same output
 * so far. `Compress` falls back to storing the plain bytes; `Decompress` checks the header before
 * it decodes.
 */
#include "net/quicklz.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "net/length_limits.h"

namespace lantern::quicklz {
namespace {

constexpr uint32_t compressedFlag = 0x01;
constexpr uint32_t longSizesFlag = 0x02;
// Covers bits 2 to 6 and so leaves out the two flags above. `Compress` writes 0x47 for a
// compressed block and 0x46 for a stored one.
constexpr uint32_t formatMask = 0x7C;
constexpr uint32_t levelOneFormat = 0x44;  // level 1, no streaming, and the bit that is always set
constexpr size_t longHeaderSize = 9;

constexpr size_t controlSize = 4;
constexpr int itemsPerControl = 31;
// Marks the end of the control word. The encoder sets it; the decoder counts 31 items instead of
// looking at it.
constexpr uint32_t controlEndBit = 1U << itemsPerControl;

constexpr size_t slotCount = 4096;
constexpr int slotShift = 4;
// The low four bits of a match hold its length less 2, so 1 to 15 stand for 3 to 17. Zero means
// that the length follows in a byte of its own.
constexpr uint32_t shortLengthMask = 0x0F;
constexpr size_t shortLengthBias = 2;
constexpr size_t minMatch = 3;
constexpr size_t maxShortMatch = shortLengthMask + shortLengthBias;
constexpr size_t maxMatch = 255;

// Other decoders copy in words and finish with literals, so matches must keep away from the end.
constexpr size_t noMatchStartTail = 10;
constexpr size_t literalTail = 4;

uint32_t LittleEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < bytes.size(); ++i) value |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return value;
}

void AppendLittleEndian(std::string& out, size_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// Hashes three bytes, which must exist at `position`. For "abc" the value is 0x636261; XOR with
// 0x636 gives 0x636457, and the low 12 bits make slot 0x457.
size_t SlotOf(std::string_view data, size_t position) {
    const uint32_t value = LittleEndian(data.substr(position, minMatch));
    return (value ^ (value >> 12)) % slotCount;
}

/// The positions that matches refer to. Encoder and decoder fill it alike, which is why a slot number is enough.
class Slots {
public:
    /// Records an item that began at `start` and ends `output`. An item is entered once its first three bytes are out.
    void AddItem(size_t start, std::string_view output) {
        waiting_.push_back(start);
        while (!waiting_.empty() && waiting_.front() + minMatch <= output.size()) {
            // A later position replaces an earlier one in the same slot. Positions inside a match
            // are not entered, just its start.
            positions_[SlotOf(output, waiting_.front())] = static_cast<uint32_t>(waiting_.front());
            waiting_.erase(waiting_.begin());
        }
    }

    std::optional<uint32_t> operator[](size_t slot) const { return positions_[slot]; }

private:
    std::array<std::optional<uint32_t>, slotCount> positions_;
    std::vector<size_t> waiting_;  // never more than three
};

// Reads forward through a block and throws rather than pass its end. The views it returns point
// into the block, which must outlive them.
class BlockReader {
public:
    explicit BlockReader(std::string_view block) : rest_(block) {}

    std::string_view Bytes(size_t count) {
        if (count > rest_.size()) throw Error("QuickLZ block ends early");
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }

    uint32_t Number(size_t width) { return LittleEndian(Bytes(width)); }

private:
    std::string_view rest_;
};

// For example, 0x4573 means slot 0x457 and length 3 + 2 = 5. The slot has 12 bits, so it is always
// within the table. A filled slot points at least three bytes before the end of `plain`, so each
// byte copied exists already.
void CopyMatch(BlockReader& reader, const Slots& slots, size_t plainSize, std::string& plain) {
    const uint32_t match = reader.Number(2);
    const uint32_t shortLength = match & shortLengthMask;
    const size_t length = shortLength != 0 ? shortLength + shortLengthBias : reader.Number(1);
    const auto source = slots[match >> slotShift];
    if (!source) throw Error("QuickLZ match refers to an unfilled slot");
    // The caller's loop keeps `plain` shorter than `plainSize`, so the subtraction cannot wrap.
    // The long form can state 0 to 2, which is refused here.
    if (length < minMatch || length > plainSize - plain.size()) throw Error("QuickLZ match has a wrong length");
    // Byte by byte: the match may run into what it is writing.
    for (size_t i = 0; i < length; ++i) plain.push_back(plain[*source + i]);
}

std::string DecodeItems(BlockReader& reader, size_t plainSize) {
    std::string plain;
    Slots slots;
    while (plain.size() < plainSize) {
        const uint32_t control = reader.Number(controlSize);
        // The last control word may cover fewer than 31 items; its remaining bits are ignored. A
        // `plainSize` of 0 reads nothing at all.
        for (int item = 0; item < itemsPerControl && plain.size() < plainSize; ++item) {
            const size_t start = plain.size();
            if ((control >> item & 1) != 0) {
                CopyMatch(reader, slots, plainSize, plain);
            } else {
                plain += reader.Bytes(1);
            }
            slots.AddItem(start, plain);
        }
    }
    return plain;
}

/// How many bytes at `position` a match may stand for; below `minMatch` there is no match.
size_t MatchLength(std::string_view plain, size_t position, const Slots& slots) {
    const size_t left = plain.size() - position;
    // Also ensures that `SlotOf` has its three bytes.
    if (left <= noMatchStartTail) return 0;
    // Different bytes can share a slot, so the candidate is compared byte by byte below.
    const auto source = slots[SlotOf(plain, position)];
    if (!source) return 0;
    // With 17 bytes left, a match may cover 13 at most, which leaves 4 literals.
    const size_t longest = std::min(maxMatch, left - literalTail);
    size_t length = 0;
    while (length < longest && plain[*source + length] == plain[position + length]) ++length;
    return length;
}

// Length 17 is stored as 15 in two bytes; length 18 is stored as 0 with a third byte of 18.
void AppendMatch(std::string& out, size_t slot, size_t length) {
    const bool isShort = length <= maxShortMatch;
    AppendLittleEndian(out, slot << slotShift | (isShort ? length - shortLengthBias : 0), 2);
    if (!isShort) AppendLittleEndian(out, length, 1);
}

std::string EncodeItems(std::string_view plain) {
    std::string body;
    Slots slots;
    size_t position = 0;
    while (position < plain.size()) {
        uint32_t control = controlEndBit;
        // Held back because the control word goes first, and its bits are known once the group is
        // finished. Twenty "a" give 3 literals, a match of 13 and 4 literals, so the word is
        // 0x80000008.
        std::string items;
        for (int item = 0; item < itemsPerControl && position < plain.size(); ++item) {
            const size_t start = position;
            if (const size_t length = MatchLength(plain, start, slots); length >= minMatch) {
                control |= 1U << item;
                AppendMatch(items, SlotOf(plain, start), length);
                position += length;
            } else {
                items.push_back(plain[position++]);
            }
            // Passes just the part encoded so far: with all of `plain`, slots would fill earlier
            // than in the decoder.
            slots.AddItem(start, plain.substr(0, position));
        }
        AppendLittleEndian(body, control, controlSize);
        body += items;
    }
    return body;
}

}  // namespace

std::string Compress(std::string_view plain) {
    const std::string items = EncodeItems(plain);
    // Headers are equally long in both forms, so comparing the bodies is enough. Empty input is
    // stored as a bare 9-byte header.
    const bool shrinks = items.size() < plain.size();
    const std::string_view body = shrinks ? items : plain;

    std::string block;
    AppendLittleEndian(block, levelOneFormat | longSizesFlag | (shrinks ? compressedFlag : 0), 1);
    AppendLittleEndian(block, longHeaderSize + body.size(), 4);
    AppendLittleEndian(block, plain.size(), 4);
    return block.append(body);
}

std::string Decompress(std::string_view block, size_t limit) {
    BlockReader header(block);
    const uint32_t flags = header.Number(1);
    if ((flags & formatMask) != levelOneFormat) throw Error("Not a QuickLZ level 1 block (flags {:#04x})", flags);

    const size_t width = (flags & longSizesFlag) != 0 ? 4 : 1;
    const size_t headerSize = 1 + 2 * width;
    const size_t blockSize = header.Number(width);
    const size_t plainSize = header.Number(width);
    if (plainSize > limit) throw LengthError("QuickLZ block claims {} bytes; the limit is {}", plainSize, limit);
    // Guards the unsigned subtraction below.
    if (blockSize < headerSize) throw Error("QuickLZ block is shorter than its header");

    // Confines the items to the stated block size; a size beyond the real data throws here.
    BlockReader body(header.Bytes(blockSize - headerSize));
    return (flags & compressedFlag) != 0 ? DecodeItems(body, plainSize) : std::string(body.Bytes(plainSize));
}

}  // namespace lantern::quicklz
