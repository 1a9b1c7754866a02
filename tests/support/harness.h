// The library without a window: a test gives option words, and looks at the picture and at what the user was
// told.
#pragma once

#include "explorer/create_image.h"
#include "explorer/explorer.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace varquin {

// Records what is said, and answers from a script.
class recording_host : public host {
public:
    std::vector<std::string> messages; // of every kind, questions included
    std::vector<dialog_request> opened_dialogs;
    std::deque<answer> answers; // OK once these run out
    int palette_stores = 0;
    int polls = 0;
    std::function<void()> on_poll;

    // Presses a key at a later poll. A poll comes about every 4096 iterations.
    void press_after(int count, keysym key = 0xff1b) { presses_.push_back({polls + count, key}); }
    void forget_presses() { presses_.clear(); }

    keysym poll_key() override;
    void show_message(message_kind, std::string_view text) override { messages.emplace_back(text); }
    void acknowledge(std::string_view text) override { messages.emplace_back(text); }
    answer ask(std::string_view question, answer) override;
    void open_dialog(dialog_request dialog) override { opened_dialogs.push_back(dialog); }
    void show_picture() override {}
    void store_palette() override { ++palette_stores; }
    void set_busy(bool) override {}
    void ring_bell() override {}

private:
    std::deque<std::pair<int, keysym>> presses_;
};

// The colour indices of an image.
struct picture {
    extent size;
    std::vector<std::uint8_t> pixels;

    int operator()(int col, int row) const { return pixels.at(row * size.width + col); }
    int count(int color) const { return static_cast<int>(std::ranges::count(pixels, color)); }
    std::set<int> colors() const { return {pixels.begin(), pixels.end()}; }
    bool operator==(const picture&) const = default;
};

void PrintTo(const picture& image, std::ostream* out);

picture picture_of(const pixel_canvas& canvas);

// The share of the pixels that are equal.
double agreement(const picture& a, const picture& b);

constexpr extent small_canvas{160, 120};

class test_program {
public:
    explicit test_program(std::string_view options = "", extent size = default_canvas_size);

    recording_host user;
    explorer state{user};

    // Applies blank-separated options as from the command line. False when one is refused.
    bool set(std::string_view options);

    // "Create Image".
    picture draw();

    // The same, with a key pressed at a later poll.
    picture draw_until_key(int polls);

    picture shown() const { return picture_of(state.canvas); }
    image_status status() const { return state.progress.calc_state; }

    // The pixel nearest to a point of the plane, in an upright view.
    point pixel_at(double x, double y) const;
    int color_at(double x, double y) const;

    // A picture of the present view whose pixels have the colours that a function of (x, y) gives.
    picture expected(const std::function<int(double, double)>& color_of) const;
};

picture draw(std::string_view options, extent size = default_canvas_size);

void write_text(const std::string& path, std::string_view text);
std::string text_of(const std::string& path);

} // namespace varquin
