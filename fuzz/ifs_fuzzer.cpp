// An IFS file.
#include "definition_fuzzer.h"

using namespace varquin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The type is set first; then the first entry by name is chosen.
    draw_first_definition(definition_kind::ifs, "type=ifs", as_text(data, size));
    return 0;
}
