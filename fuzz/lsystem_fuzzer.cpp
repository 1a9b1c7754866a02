// An L-system file, drawn at the order that the first byte gives (0 to 15).
#include "definition_fuzzer.h"

#include <fmt/core.h>

using namespace varquin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    draw_first_definition(definition_kind::lsystem, fmt::format("type=lsystem params={}", data[0] % 16),
                          as_text(data + 1, size - 1));
    return 0;
}
