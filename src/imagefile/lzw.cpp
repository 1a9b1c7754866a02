#include "imagefile/lzw.h"

#include <cstring>
#include <numeric>

namespace varquin {
namespace {

// Four slots to each code keep the searches short.
constexpr int hash_bits = lzw_codes::max_width + 2;
constexpr unsigned hash_size = 1U << hash_bits;

// Each pixel waits for the prefix that the one before it found, so the multiplication is kept off that path.
unsigned first_slot(unsigned prefix, unsigned pixel) {
    return (prefix << 2) ^ (pixel * 0x9e3779b1U >> (32 - hash_bits));
}

// The decoder works ahead by so many pixels, and copies strings in whole chunks.
constexpr std::uint32_t batch_size = 8192;
constexpr std::uint32_t chunk_size = 16;

} // namespace

lzw_encoder::lzw_encoder(int min_code_size) : codes_(min_code_size) {
    make_room(0);
    reset_table();
}

// For the codes of so many pixels, with the clear codes between them and the two codes that end the data.
void lzw_encoder::make_room(std::size_t pixels) {
    packed_.resize(bit_count_ / 8 + 2 * pixels + 16);
}

inline void lzw_encoder::put_code(unsigned code) {
    // A code touches three bytes at most, and only the first of them holds anything yet.
    std::uint8_t* const out = &packed_[bit_count_ / 8];
    const unsigned bits = out[0] | code << bit_count_ % 8;
    bit_count_ += codes_.width;
    out[0] = static_cast<std::uint8_t>(bits);
    out[1] = static_cast<std::uint8_t>(bits >> 8);
    out[2] = static_cast<std::uint8_t>(bits >> 16);
}

// Writes a string's code, and returns the number of the entry that the decoder will make of it.
inline unsigned lzw_encoder::end_string(unsigned code) {
    put_code(code);
    if (codes_.next == 1U << codes_.width)
        ++codes_.width;
    return codes_.next++;
}

void lzw_encoder::reset_table() {
    put_code(codes_.clear);
    codes_.restart();
    hash_table_.assign(hash_size, 0);
}

void lzw_encoder::write(byte_span pixels) {
    if (pixels.empty())
        return;
    make_room(pixels.size());
    unsigned prefix = prefix_.value_or(pixels.front());
    std::uint32_t* const table = hash_table_.data();
    for (const unsigned pixel : pixels.subspan(prefix_ ? 0 : 1)) {
        const std::uint32_t key = prefix << 8 | pixel;
        unsigned slot = first_slot(prefix, pixel);
        while (table[slot] != 0 && table[slot] >> lzw_codes::max_width != key)
            slot = (slot + 1) % hash_size;

        if (table[slot] != 0) {
            prefix = table[slot] % lzw_codes::table_size;
            continue;
        }
        table[slot] = key << lzw_codes::max_width | end_string(prefix);
        if (codes_.next == lzw_codes::table_size)
            reset_table();
        prefix = pixel;
    }
    prefix_ = prefix;
}

bytes lzw_encoder::finish() && {
    if (prefix_)
        end_string(*prefix_);
    put_code(codes_.end());
    packed_.resize((bit_count_ + 7) / 8);
    return std::move(packed_);
}

lzw_decoder::lzw_decoder(byte_span packed, int min_code_size)
    : packed_(packed), codes_(min_code_size), table_(lzw_codes::table_size), text_(codes_.clear),
      text_in_use_(codes_.clear) {
    std::iota(text_.begin(), text_.end(), std::uint8_t{0});
    for (unsigned code = 0; code < codes_.clear; ++code)
        table_[code] = {code, 1};
}

bool lzw_decoder::read(std::span<std::uint8_t> pixels) {
    while (!pixels.empty()) {
        if (unread_ == text_end_) {
            if (ended_)
                return false;
            decode_batch();
        }
        const std::uint32_t count = std::min<std::size_t>(text_end_ - unread_, pixels.size());
        std::copy_n(text_.begin() + unread_, count, pixels.begin());
        unread_ += count;
        pixels = pixels.subspan(count);
    }
    return true;
}

inline std::optional<unsigned> lzw_decoder::take_code() {
    if (bit_position_ + codes_.width > 8 * packed_.size())
        return std::nullopt;
    // A code touches three bytes at most. The bits of a byte that it does not reach are masked off.
    const std::size_t first = bit_position_ / 8;
    const std::size_t last = (bit_position_ + codes_.width - 1) / 8;
    const unsigned bits = packed_[first] | packed_[std::min(first + 1, last)] << 8 | packed_[last] << 16;
    const unsigned code = (bits >> bit_position_ % 8) & ((1U << codes_.width) - 1);
    bit_position_ += codes_.width;
    return code;
}

inline void lzw_decoder::append_string(unsigned code) {
    // In damaged data a code may lie beyond the table.
    const bool extends_table = previous_.length != 0 && codes_.next < lzw_codes::table_size;
    if (extends_table) {
        code = std::min(code, codes_.next);
        table_[codes_.next++] = {previous_.start, previous_.length + 1};
        text_in_use_ = text_end_ + 1;
        if (codes_.next == 1U << codes_.width && codes_.width < lzw_codes::max_width)
            ++codes_.width;
    } else if (code >= codes_.next) {
        code = 0;
    }

    const string found = table_[code];
    const std::uint8_t* const from = &text_[found.start];
    std::uint8_t* const to = &text_[text_end_];
    previous_ = {text_end_, found.length};
    text_end_ += found.length;
    for (std::uint32_t done = 0; done < found.length; done += chunk_size)
        std::memmove(to + done, from + done, chunk_size);
    // The entry that was made just now ends with the first pixel of this very string.
    if (from + found.length > to)
        to[found.length - 1] = to[0];
}

// Stops at a clear code, since the text starts over there and must have been read by then.
void lzw_decoder::decode_batch() {
    if (previous_.length == 0 || codes_.next == lzw_codes::table_size)
        text_end_ = text_in_use_;
    unread_ = text_end_;
    const std::uint32_t batch_end = text_end_ + batch_size;
    text_.resize(std::max<std::size_t>(text_.size(), batch_end + lzw_codes::table_size + chunk_size));

    while (text_end_ < batch_end) {
        const unsigned code = take_code().value_or(codes_.end());
        if (code == codes_.end()) {
            ended_ = true;
            return;
        }
        if (code == codes_.clear) {
            codes_.restart();
            previous_ = {};
            text_in_use_ = codes_.clear;
            return;
        }
        append_string(code);
    }
}

} // namespace varquin
