// A formula file.
#include "definition_fuzzer.h"

using namespace varquin;

// A refusal without a message aborts, and libFuzzer reports that as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    draw_first_definition(definition_kind::formula, "type=formula", as_text(data, size));
    return 0;
}
