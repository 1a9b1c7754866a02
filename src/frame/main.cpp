#include "frame/main_frame.h"

#include <fmt/core.h>

#include <csignal>
#include <exception>
#include <new>

int main(int argc, char** argv) {
    // A file-size limit is to make a save fail, not to end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        varquin::main_frame({argv + 1, argv + argc}).run();
    } catch (const std::bad_alloc&) {
        fmt::print(stderr, "Sorry, out of memory.\n");
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return 1;
}
