// The library without a window, for the fuzz targets: a person who answers every question and presses a key
// after a fixed number of polls, and a directory of its own that is empty whenever an input begins.
#pragma once

#include "explorer/explorer.h"
#include "support/scratch_directory.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace varquin {

// Any job that polls ends soon after the key, so a job that outlasts the time limit has stopped polling.
class patient_host final : public host {
public:
    int polls = 0;
    int polls_before_key = 64; // then the key is pressed at every poll
    answer reply = answer::ok; // to every question
    std::string last_message;

    keysym poll_key() override { return ++polls > polls_before_key ? 0xff1b : no_key; }

    // Ends the process when a job that the key did not stop failed without a word to the user.
    void expect_reason(bool succeeded) const;
    void show_message(message_kind, std::string_view text) override { last_message = text; }
    void acknowledge(std::string_view text) override { last_message = text; }
    answer ask(std::string_view question, answer) override {
        last_message = question;
        return reply;
    }
    void open_dialog(dialog_request) override {}
    void show_picture() override {}
    void store_palette() override {}
    void set_busy(bool) override {}
    void ring_bell() override {}
};

// The one directory of the process, emptied.
const scratch_directory& fresh_directory();

// False for a text that could name a file outside the directory: an absolute path as an option's value, or
// "..". The text is looked at without blanks, line ends and continuations, as the option reader joins them.
bool stays_inside(std::string_view text);

// A program on the smallest canvas, in the fuzz directory.
struct fuzz_program {
    explicit fuzz_program(extent size = {80, 60});

    patient_host user;
    explorer state{user};

    // Applies blank-separated options as from the command line. False when one is refused.
    bool set(std::string_view options);
};

// Writes the bytes to a file of the current directory.
void write_input(const std::string& name, std::span<const std::uint8_t> data);

std::string_view as_text(const std::uint8_t* data, std::size_t size);

// A 80 x 60 GIF of height 128 all over, as the 3-D transform reads it.
void write_flat_gif(const std::string& name);

} // namespace varquin
