// A colour-map file, read into the palette; the palette saved and read again must come back unchanged.
#include "palette/map_file.h"
#include "support/fuzz_program.h"

#include <cstdlib>

using namespace varquin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fresh_directory();
    write_input("fuzz.map", {data, size});
    patient_host user;
    palette_state colors;
    if (!read_map_file("fuzz.map", "", colors, user)) {
        user.expect_reason(false);
        return 0;
    }
    const color_table read = colors.palette;
    if (!save_palette("again.map", colors, user) || !read_map_file("again.map", "", colors, user) ||
        colors.palette != read)
        std::abort();
    return 0;
}
