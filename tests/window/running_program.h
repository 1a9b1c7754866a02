// The real program on a display of its own, worked as a user works it, with its widgets found by name.
// A name may be a path, such as "modal_dialog.OK". Whatever needs a widget waits until that is on the screen,
// and whatever the user does returns when the program has dealt with it.
#pragma once

#include "support/harness.h"
#include "window/x_server.h"

#include <chrono>

namespace varquin {

struct widget_facts {
    bool shown = false;
    bool sensitive = false;
    bool managed = false;
    rectangle place; // on the screen
    x_window window = 0;
    x_window shell = 0;
    int value = 0;       // of a scale, or 1 for a set toggle
    std::string text;    // a label, a message, typed text, or a list's items, one to a line
    std::string cascade; // the name of the button that opens the menu which the widget is in
};

class running_program {
public:
    // Starts it in the current directory, without the start-up dialogs unless the options ask for them.
    explicit running_program(std::string_view options = "", display_options display = {});

    // Fails the test if the program has written to standard error what `take_errors` has not taken.
    ~running_program();

    x_server& server() { return server_; }

    // A key for the main window, and one for the window of the named widget.
    void key(const std::string& chord);
    void key(const std::string& widget, const std::string& chord);

    // A key for the main window that starts something long, which this does not wait for.
    void start_with_key(const std::string& chord);

    void click(const std::string& widget, int button = 1);
    void click_at(const std::string& widget, point inside, int button = 1);
    void move_to(const std::string& widget, point inside);
    void drag(const std::string& widget, point from, point to);

    // Opens the menus on the way to an entry, and clicks it.
    void choose(const std::string& menu_entry);

    // Replaces the text of a text field by typing.
    void type(const std::string& widget, const std::string& text);

    // As if the slider had been dragged to exactly that value.
    void set_scale(const std::string& widget, int value);

    // Presses the window manager's close button on the widget's window.
    void close_window(const std::string& widget);

    // These two do not wait; a widget that does not exist is not shown.
    widget_facts facts(const std::string& widget);
    bool is_shown(const std::string& widget) { return facts(widget).shown; }

    widget_facts wait_for(const std::string& widget);
    std::string text(const std::string& widget) { return wait_for(widget).text; }
    int value(const std::string& widget) { return wait_for(widget).value; }

    // What is on the screen, which should not be covered by a dialog.
    screenshot capture(const std::string& widget = "canvas");

    // Runs a lambda without captures inside the program, and returns its result, which must be plain data.
    template <class Question>
    auto ask(Question) {
        using result = std::invoke_result_t<Question, const explorer&>;
        static_assert(std::is_trivially_copyable_v<result>);
        const std::string reply = ask_explorer([](const explorer& state) {
            const result value = Question{}(state);
            return std::string(reinterpret_cast<const char*>(&value), sizeof value);
        });
        result value{};
        reply.copy(reinterpret_cast<char*>(&value), sizeof value);
        return value;
    }

    image_status status();

    // All the widgets of the program, dialogs and menus included.
    int widget_count();

    // Waits until the program has dealt with every event so far.
    void settle();
    // False if it has not by then, as while it calculates.
    bool settles_within(std::chrono::milliseconds limit);

    // Once it has ended, as `child_process` gives it.
    std::optional<int> exit_status();
    pid_t pid() const;

    int wait_for_exit();
    std::string take_errors();

private:
    struct channel;

    std::string ask_explorer(std::string (*question)(const explorer&));
    void go_to_window(const widget_facts& widget);

    x_server server_;
    std::unique_ptr<channel> channel_;
};

// How a picture of colour indices looks in a palette.
screenshot in_colors(const picture& image, const color_table& palette = default_palette());

// Gives each test an empty current directory.
struct window_test : testing::Test {
    scratch_directory scratch;
};

} // namespace varquin
