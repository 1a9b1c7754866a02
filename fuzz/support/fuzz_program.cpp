/*
 * Gives the fuzz targets a program on a canvas of a given size, files to feed it, and a host that
 * aborts when a refusal has no explanation. A target calls `fresh_directory` before writing its
 * inputs, because that call deletes what the previous input left behind.
 */
#include "support/fuzz_program.h"

#include "base/text.h"
#include "imagefile/gif_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace varquin {

// A message excuses a refusal, and so does a key press, which shows as more polls than
// `polls_before_key`.
void patient_host::expect_reason(bool succeeded) const {
    if (!succeeded && polls <= polls_before_key && last_message.empty()) {
        std::fputs("refused without a message\n", stderr);
        std::abort();
    }
}

const scratch_directory& fresh_directory() {
    static const scratch_directory directory;
    directory.empty();
    return directory;
}

// Blanks, control characters, backslashes and non-ASCII bytes are dropped before the search, so a
// path split over two lines is still found: "=", a backslash, a line end and "/" join to "=/".
bool stays_inside(std::string_view text) {
    std::string joined;
    for (const char c : text)
        if (static_cast<unsigned char>(c) > ' ' && static_cast<unsigned char>(c) < 127 && c != '\\')
            joined += c;
    return !joined.starts_with('/') &&
           std::ranges::none_of(std::array{"=/", "..", "=~"},
                                [&](const char* part) { return joined.find(part) != std::string::npos; });
}

fuzz_program::fuzz_program(extent size) {
    window_resized(state, size);
}

bool fuzz_program::set(std::string_view options) {
    option_target target = options_of(state);
    flag_for_recalculation(state);
    // Stops at the first option that is refused; those before it stay set.
    return std::ranges::all_of(split(options, ' '), [&](std::string_view word) {
        return word.empty() || process_option(target, word, option_mode::command_line);
    });
}

void write_input(const std::string& name, std::span<const std::uint8_t> data) {
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

void write_flat_gif(const std::string& name) {
    constexpr extent size{80, 60};
    color_table grey;
    for (int i = 0; i < 256; ++i)
        grey[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)};
    gif_writer writer({size}, grey);
    const bytes row(size.width, 128);
    for (int y = 0; y < size.height; ++y)
        writer.write_pixels(row);
    const bytes file = std::move(writer).finish();
    write_input(name, file);
}

} // namespace varquin
