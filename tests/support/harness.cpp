/*
 * Runs the explorer with a scripted user in place of a window. A test_program sizes its canvas,
 * applies option words and draws, and the canvas is then copied into a picture that can be
 * compared. While an image is made, the explorer reaches the test through recording_host, which
 * counts polls, hands out the planned keys and answers, and keeps the messages.
 */
#include "support/harness.h"

#include "base/text.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace varquin {

keysym recording_host::poll_key() {
    ++polls;
    // Runs after the count and before the queue is looked at, so it may add or drop presses for
    // this very poll.
    if (on_poll)
        on_poll();
    // Presses leave in the order they were queued, at most one per poll. A key that is due sooner
    // still waits behind the one in front of it.
    if (presses_.empty() || presses_.front().first > polls)
        return no_key;
    const keysym key = presses_.front().second;
    presses_.pop_front();
    return key;
}

// The suggested answer is ignored; the script decides.
answer recording_host::ask(std::string_view question, answer) {
    messages.emplace_back(question);
    if (answers.empty())
        return answer::ok;
    const answer reply = answers.front();
    answers.pop_front();
    return reply;
}

// GoogleTest calls this when a comparison fails, which spares the output a dump of the pixels.
void PrintTo(const picture& image, std::ostream* out) {
    *out << image.size.width << " x " << image.size.height << " picture of " << image.colors().size()
         << " colours";
}

picture picture_of(const pixel_canvas& canvas) {
    const extent size = canvas.view_window().size();
    picture image{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height)};
    for (int row = 0; row < size.height; ++row)
        canvas.get_line(row, 0, std::span(image.pixels).subspan(row * size.width, size.width));
    return image;
}

// Three equal pixels of four give 0.75; pictures of different size give 0.
double agreement(const picture& a, const picture& b) {
    if (a.size != b.size)
        return 0;
    double equal = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        equal += a.pixels[i] == b.pixels[i];
    return equal / static_cast<double>(a.pixels.size());
}

test_program::test_program(std::string_view options, extent size) {
    // The canvas gets its size before the options are applied.
    window_resized(state, size);
    EXPECT_TRUE(set(options)) << options;
}

bool test_program::set(std::string_view options) {
    option_target target = options_of(state);
    flag_for_recalculation(state);
    // Stops at the first refused word: the words before it stay applied, those after it are not
    // tried. Empty words, from doubled blanks or an empty string, count as accepted.
    return std::ranges::all_of(split(options, ' '), [&](std::string_view word) {
        return word.empty() || process_option(target, word, option_mode::command_line);
    });
}

picture test_program::draw() {
    create_image(state);
    return shown();
}

picture test_program::draw_until_key(int polls) {
    user.press_after(polls);
    create_image(state);
    // If the image was finished before the key was due, the key would otherwise interrupt the next
    // one.
    user.forget_presses();
    return shown();
}

point test_program::pixel_at(double x, double y) const {
    const view_corners& view = state.settings.view;
    const auto nearest = [](double fraction, int pixels) {
        // The outermost pixels lie on the edges, so there is one step fewer than pixels: the
        // middle of 160 is 79.5 and becomes 80.
        return static_cast<int>(std::lround(fraction * (pixels - 1)));
    };
    return {
        nearest((x - view.corner_xmin) / (view.corner_xmax - view.corner_xmin), state.canvas.image_width()),
        nearest((view.corner_ymax - y) / (view.corner_ymax - view.corner_ymin), state.canvas.image_height())};
}

int test_program::color_at(double x, double y) const {
    const point pixel = pixel_at(x, y);
    return state.canvas.get_color(pixel.x, pixel.y);
}

picture test_program::expected(const std::function<int(double, double)>& color_of) const {
    const view_corners& v = state.settings.view;
    picture image{state.canvas.view_window().size(), {}};
    for (int row = 0; row < image.size.height; ++row) {
        for (int col = 0; col < image.size.width; ++col) {
            // Both fractions run from 0 to 1, which takes at least two columns and two rows.
            const double right = col / (image.size.width - 1.0);
            const double down = row / (image.size.height - 1.0);
            // Starts at the top left corner and goes along two edges that meet the third corner at
            // the bottom left. This holds for turned and skewed views too, unlike pixel_at.
            image.pixels.push_back(
                static_cast<std::uint8_t>(color_of(v.corner_xmin + right * (v.corner_xmax - v.corner_x3rd) +
                                                       down * (v.corner_x3rd - v.corner_xmin),
                                                   v.corner_ymax + right * (v.corner_ymin - v.corner_y3rd) +
                                                       down * (v.corner_y3rd - v.corner_ymax))));
        }
    }
    return image;
}

picture draw(std::string_view options, extent size) {
    return test_program(options, size).draw();
}

void write_text(const std::string& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened gives an empty string.
std::string text_of(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

} // namespace varquin
