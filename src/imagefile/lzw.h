// The LZW compression of GIF files. Both sides build the same table of pixel strings as they go: each code
// adds the string that it stands for, extended by the pixel that follows.
#pragma once

#include "imagefile/gif_format.h"

namespace varquin {

// The numbering of the table, and how many bits a code takes at the moment.
struct lzw_codes {
    static constexpr int max_width = 12;
    static constexpr unsigned table_size = 1U << max_width;

    explicit lzw_codes(int size) : min_code_size(size), clear(1U << size), next(clear + 2), width(size + 1) {}

    unsigned end() const { return clear + 1; }
    void restart() { *this = lzw_codes(min_code_size); }

    int min_code_size;
    unsigned clear; // the codes below it are the single pixels
    unsigned next;  // the first that stands for nothing yet
    int width;
};

class lzw_encoder {
public:
    // Every pixel must fit into `min_code_size` bits, which is 2 to 8.
    explicit lzw_encoder(int min_code_size);

    void write(byte_span pixels);

    // The packed codes, not yet cut into sub-blocks.
    bytes finish() &&;

private:
    void make_room(std::size_t pixels);
    void put_code(unsigned code);
    unsigned end_string(unsigned code);
    void reset_table();

    lzw_codes codes_;
    std::optional<unsigned> prefix_;        // the code of the pixels that are not written yet
    std::vector<std::uint32_t> hash_table_; // prefix, pixel and code in 12, 8 and 12 bits; 0 is a free slot

    bytes packed_;
    std::size_t bit_count_ = 0;
};

class lzw_decoder {
public:
    static constexpr bool accepts(int min_code_size) { return min_code_size >= 2 && min_code_size <= 9; }

    lzw_decoder(byte_span packed, int min_code_size);

    // Fills the buffer with the next pixels. False when there are not that many.
    bool read(std::span<std::uint8_t> pixels);

private:
    // Every string of the table has been decoded before, so it is known by its place in `text_`.
    struct string {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };

    std::optional<unsigned> take_code();
    void decode_batch();
    void append_string(unsigned code);

    byte_span packed_;
    std::size_t bit_position_ = 0;
    lzw_codes codes_;
    std::vector<string> table_;
    string previous_; // empty after a clear code

    // The single pixels, and then the output since the last clear code.
    bytes text_;
    std::uint32_t text_in_use_; // the table refers to nothing from here on
    std::uint32_t unread_ = 0;
    std::uint32_t text_end_ = 0;
    bool ended_ = false;
};

} // namespace varquin
