/*
 * Sends noise pictures through the GIF writer and reader and compares them pixel by pixel, with
 * giflib as the other party in both directions. The LZW coder is also driven directly, partly with
 * code streams that are packed by hand. The remaining tests spoil single bytes of a file, or join
 * tile files through the makemig option. Tests that name files use the fixture, because its
 * scratch directory has to exist before the first relative name is written.
 */
#include "imagefile/gif_reader.h"
#include "imagefile/gif_writer.h"
#include "support/gif_judge.h"

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct gif : testing::Test {
    scratch_directory scratch;
};

std::string encode(const picture& image, bool two_colors = false) {
    gif_writer writer({.size = image.size, .two_colors = two_colors}, default_palette());
    for (int row = 0; row < image.size.height; ++row)
        writer.write_pixels(std::span(image.pixels).subspan(row * image.size.width, image.size.width));
    return std::string(as_text(std::move(writer).finish()));
}

// The rows in the order in which they come.
picture decode(const std::string& file, read_result expected = read_result::complete) {
    recording_host user;
    keyboard keys(user);
    picture image;
    // The height follows the number of the latest row and the pixels are appended as they come. A
    // damaged file therefore leaves just its complete rows, and rows in a wrong order show up as a
    // difference.
    const auto gather = [&](const decoded_row& row) {
        image.size = {row.image.width, row.number + 1};
        append_bytes(image.pixels, row.pixels);
        return true;
    };
    EXPECT_EQ(gif_reader::open(bytes_of(file)).value().read_rows(gather, keys), expected);
    return image;
}

void expect_round_trip(const picture& image, bool two_colors = false) {
    const std::string file = encode(image, two_colors);
    write_text("ours.gif", file);
    EXPECT_EQ(read_with_giflib("ours.gif").images.at(0), image);
    EXPECT_EQ(decode(file), image);
}

// Packs codes of the given widths, lowest bit first.
bytes packed_codes(const std::vector<std::pair<unsigned, int>>& codes) {
    bytes packed;
    // Counts bits over the whole stream. Code 256 in 9 bits gives the bytes 0 and 1, and the next
    // code starts at bit 1 of the second byte.
    int position = 0;
    for (const auto& [code, width] : codes) {
        for (int bit = 0; bit < width; ++bit, ++position) {
            // Adds a zero byte at every eighth bit and changes nothing in between, so back() is
            // the byte being filled.
            packed.resize(position / 8 + 1);
            packed.back() |= (code >> bit & 1) << position % 8;
        }
    }
    return packed;
}

TEST_F(gif, what_we_write_is_read_back_by_giflib_and_by_us) {
    expect_round_trip(noise({320, 200}));
    expect_round_trip(noise({320, 200}, 3));
    expect_round_trip(noise({320, 200}, 2), true);
    expect_round_trip(noise({2048, 1024}, 1));
    expect_round_trip(draw("maxiter=500", small_canvas));
    // The long runs of one colour make strings that grow by a pixel with each code. Moving the end
    // of the noise pixel by pixel shifts the code at which the first run begins.
    for (int random_pixels = 590; random_pixels <= 620; ++random_pixels) {
        picture bands = noise({640, 150});
        for (int i = random_pixels; i < std::ssize(bands.pixels); ++i)
            bands.pixels[i] = static_cast<std::uint8_t>((i - random_pixels) / 4000);
        expect_round_trip(bands);
    }
}

TEST(lzw, the_end_code_is_found_whatever_code_the_pixels_end_on) {
    // Noise takes about a code to a pixel, so these lengths end around each change of width, and the reset.
    const picture image = noise({4000, 1});
    // The first free entry is 258, so the width changes after about 254, 766 and 1790 new entries,
    // and the table is full after 3838. Codes that cover two pixels put the pixel counts a little
    // higher.
    for (const int around : {256, 780, 1820, 3940}) {
        for (int length = around - 50; length <= around + 50; ++length) {
            lzw_encoder encoder(8);
            encoder.write(std::span(image.pixels).first(length));
            bytes packed = std::move(encoder).finish();
            packed.insert(packed.end(), 4, 0xff); // would spoil an end code that is read too wide

            lzw_decoder decoder(packed, 8);
            bytes pixels(length);
            ASSERT_TRUE(decoder.read(pixels)) << length;
            EXPECT_TRUE(std::ranges::equal(pixels, std::span(image.pixels).first(length))) << length;
            EXPECT_FALSE(decoder.read(std::span(pixels).first(1))) << length;
        }
    }
}

TEST(lzw, a_full_table_stays_in_use_until_a_clear_code_comes) {
    // Single pixels fill the table: entry 258 + i is pixel i and the one after it.
    const bytes singles = noise({3839, 1}).pixels;
    std::vector<std::pair<unsigned, int>> codes = {{256, 9}};
    // The width is that of the next free entry: i = 254 gives 511 and 9 bits, i = 255 gives 512
    // and 10 bits. The last pixel gives 4095, which still fits 12 bits.
    for (unsigned i = 0; i < singles.size(); ++i)
        codes.emplace_back(singles[i], std::bit_width(257 + i));
    bytes expected = singles;
    // Goes round the 3838 two-pixel entries more than five times, with no clear code between.
    for (unsigned i = 0; i < 20000; ++i) {
        codes.emplace_back(258 + i % 3838, 12);
        append_bytes(expected, std::span(singles).subspan(i % 3838, 2));
    }

    const bytes packed = packed_codes(codes);
    bytes pixels(expected.size());
    EXPECT_TRUE(lzw_decoder(packed, 8).read(pixels));
    EXPECT_EQ(pixels, expected);
}

TEST(lzw, a_code_beyond_the_table_counts_as_the_nearest_possible_one) {
    // Right after the clear code, 300 yields pixel 0. After the 7, the next possible entry is the
    // last string with its first pixel repeated, so 400 yields 7, 7.
    const bytes packed = packed_codes({{256, 9}, {300, 9}, {7, 9}, {400, 9}});
    bytes pixels(4);
    EXPECT_TRUE(lzw_decoder(packed, 8).read(pixels));
    EXPECT_EQ(pixels, (bytes{0, 7, 7, 7}));
}

TEST_F(gif, what_giflib_writes_comes_row_by_row_from_the_top) {
    for (const int colors : {2, 16, 256}) {
        // Interlaced passes start at rows 0, 4, 2 and 1. Heights 1 and 2 leave some passes empty,
        // and height 5 is stored as rows 0, 4, 2, 1, 3.
        for (const int height : {1, 2, 5, 131}) {
            for (const bool interlaced : {false, true}) {
                const picture image = noise({197, height}, colors);
                write_with_giflib("theirs.gif", image, grey_ramp(colors), interlaced);
                EXPECT_EQ(decode(text_of("theirs.gif")), image) << colors << " " << interlaced;
            }
        }
    }
}

TEST_F(gif, damage_is_reported_after_the_complete_rows) {
    const picture image = noise({100, 40});
    const std::string file = encode(image);
    const picture half = decode(file.substr(0, file.size() / 2), read_result::damaged);
    EXPECT_GT(half.size.height, 10);
    EXPECT_TRUE(std::ranges::equal(half.pixels, std::span(image.pixels).first(half.size.height * 100)));

    // The header takes 13 bytes and the 256 global colours 768, so the image descriptor comes
    // next. Offset 0 is its separator, 5 the low byte of the width, 7 that of the height, and 10
    // the LZW code size that follows it, which can be 2 to 8.
    constexpr std::size_t descriptor = 13 + 768;
    for (const auto& [offset, value] : {std::pair(0, 'x'), {5, 0}, {7, 0}, {10, 1}, {10, 10}}) {
        std::string spoilt = file;
        spoilt[descriptor + offset] = value;
        EXPECT_TRUE(decode(spoilt, read_result::damaged).pixels.empty()) << offset;
    }

    std::string lower = file;
    // Data left over after the last row does not count as damage.
    lower[descriptor + 7] = 30;
    EXPECT_EQ(decode(lower).size.height, 30);

    std::string no_table = file;
    // Clears the flag of the global colour table, which leaves the image without any colours.
    no_table[10] &= 0x7f;
    EXPECT_FALSE(gif_reader::open(bytes_of(no_table)));
}

TEST_F(gif, tiles_are_joined_in_their_places) {
    std::vector<picture> tiles;
    for (const char row : {'0', '1'}) {
        // The column comes first in a file name and counts on from 9 to a. The tiles are kept row
        // by row, so number 12 is column 1 of row 1.
        for (const char column : std::string_view("0123456789a")) {
            tiles.push_back(noise({30, 20}, 256, tiles.size()));
            write_with_giflib(std::string("frmig_") + column + row + ".gif", tiles.back(), grey_ramp());
        }
    }
    // A local colour table that is smaller than the global one.
    std::string first = encode(tiles[0]);
    // Replaces the flag byte of the descriptor: 0x80 announces a local table of two colours, and
    // the six letters are their bytes. The pixel values have to come through unchanged even so.
    first.replace(13 + 768 + 9, 1, "\x80RGBrgb");
    write_text("frmig_00.gif", first);

    test_program program("makemig=11/2");
    EXPECT_EQ(program.user.messages.back(), "File fractmig.gif has been created\n");
    EXPECT_FALSE(program.state.settings.program.gif87a);
    EXPECT_TRUE(text_of("fractmig.gif").starts_with("GIF87a"));
    EXPECT_THAT(text_of("fractmig.gif"), testing::Not(HasSubstr("to be skipped")));
    const judged_gif joined = read_with_giflib("fractmig.gif");
    EXPECT_EQ(joined.screen, (extent{330, 40}));
    EXPECT_EQ(joined.images, tiles);
    EXPECT_EQ(joined.offsets.at(10), (point{300, 0}));
    EXPECT_EQ(joined.offsets.at(12), (point{30, 20}));
}

TEST_F(gif, a_failed_join_is_explained_and_keeps_the_earlier_file) {
    const std::string tile = encode(noise({2000, 2}));
    write_text("frmig_00.gif", tile);
    // Lacks just the last byte, the trailer.
    write_text("frmig_10.gif", tile.substr(0, tile.size() - 1));
    write_text("frmig_01.gif", encode(noise({2000, 3})));
    write_text("fractmig.gif", "earlier");
    // The later renaming keeps the number of files, so an equal count at the end means that no
    // failed join left a file behind.
    const auto files = scratch.file_names();

    for (const auto& [options, message] : {std::pair("makemig=2/1", "early EOF on input file frmig_10.gif"),
                                           {"makemig=1/2", "frmig_01.gif doesn't have the same resolution"},
                                           {"makemig=33/1", "cannot be 66000 x 2"},
                                           {"makemig=0/1", "1 to 36"},
                                           {"makemig=1/37", "1 to 36"},
                                           {"makemig=1", "Oops"}}) {
        test_program program;
        EXPECT_FALSE(program.set(options));
        EXPECT_THAT(program.user.messages.back(), HasSubstr(message));
    }
    // Each tile is announced as it is begun, the one that does not fit too.
    test_program mismatch;
    mismatch.set("makemig=1/2");
    EXPECT_THAT(mismatch.user.messages,
                ElementsAre(StartsWith("Generating multi-image GIF file fractmig.gif using\n1 X and 2 Y"),
                            StartsWith("Generating"), HasSubstr("same resolution")));

    test_program stopped;
    stopped.user.press_after(0);
    EXPECT_FALSE(stopped.set("makemig=1/1"));
    EXPECT_EQ(stopped.user.messages.back(), " *interrupted* save ");

    std::filesystem::rename("frmig_01.gif", "aside");
    test_program program;
    EXPECT_FALSE(program.set("makemig=1/2"));
    EXPECT_EQ(program.user.messages.back(), "Can't open file frmig_01.gif!\n");
    EXPECT_EQ(text_of("fractmig.gif"), "earlier");
    EXPECT_EQ(scratch.file_names().size(), files.size());
}

} // namespace
} // namespace varquin
