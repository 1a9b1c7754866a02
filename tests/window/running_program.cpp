/*
 * Runs the real program in a forked child on a display of its own and lets a test operate it like
 * a user. Keys, clicks and drags go through the display server; questions about widgets and state
 * go over a socket pair, as the address of a function that the child calls from its event loop.
 * Actions end with settle, which waits until the program has no events left, so the next step
 * finds the result of the last. start_with_key leaves that out on purpose.
 */
#include "window/running_program.h"

#include "base/bytes.h"
#include "base/text.h"
#include "frame/main_frame.h"

#include <X11/IntrinsicP.h>
#include <Xm/XmAll.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

// Motif keeps much of what it allocates to the end.
extern "C" const char* __asan_default_options() {
    // The sanitizer's runtime looks this function up by name at start-up, so it needs C linkage.
    return "detect_leaks=0";
}

namespace varquin {
namespace {

// The program is a fork of the test, so the test can name functions for it to run.
using question = std::string (*)(workspace&, const std::string& argument);

// The length goes first because a stream socket keeps no message borders: "yes" travels as its
// size and then 3 bytes. MSG_NOSIGNAL turns a closed other end into an error instead of a signal
// that would kill the sender.
void send_text(int socket, const std::string& text) {
    const std::size_t size = text.size();
    const std::string message = std::string(reinterpret_cast<const char*>(&size), sizeof size) + text;
    send(socket, message.data(), message.size(), MSG_NOSIGNAL);
}

// Whether something arrives to be read before the deadline.
bool readable_by(int socket, std::chrono::steady_clock::time_point deadline) {
    // A deadline that has passed gives 0, which still looks once. A negative number would make
    // poll wait for ever. A closed other end also counts as readable, and receive_text then finds
    // the end.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd waiting{socket, POLLIN, 0};
    return poll(&waiting, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) > 0;
}

// Nothing means that the other end has closed. An empty text is a valid message and differs from
// that. MSG_WAITALL is needed since the bytes may arrive in pieces.
std::optional<std::string> receive_text(int socket) {
    std::size_t size = 0;
    if (recv(socket, &size, sizeof size, MSG_WAITALL) != sizeof size)
        return std::nullopt;
    std::string text(size, '\0');
    if (size > 0)
        recv(socket, text.data(), size, MSG_WAITALL);
    return text;
}

// Xt calls this in the child when the socket has something to read, so the question runs on the
// program's own thread and may use its widgets.
void answer_question(XtPointer client, int* socket, XtInputId*) {
    const std::optional<std::string> message = receive_text(*socket);
    if (!message)
        _exit(0);
    question asked = nullptr;
    // The message starts with the function's address, valid here because the fork has the same
    // code at the same place. It is copied out, since the text need not be aligned for a pointer.
    std::memcpy(&asked, message->data(), sizeof asked);
    send_text(*socket, asked(*static_cast<workspace*>(client), message->substr(sizeof asked)));
}

// IsViewable also requires every window around this one to be mapped. An unrealized widget has no
// window to ask about, so that is tested before. Shells are not managed by a parent and are
// excused from it.
bool is_on_screen(Widget widget) {
    XWindowAttributes attributes{};
    return (XtIsManaged(widget) || XtIsShell(widget)) && XtIsRealized(widget) &&
           XGetWindowAttributes(XtDisplayOfObject(widget), XtWindowOfObject(widget), &attributes) &&
           attributes.map_state == IsViewable;
}

// The children of a widget, and the dialogs and menus that pop up from it.
std::vector<Widget> widgets_below(Widget root) {
    std::vector<Widget> below;
    if (XtIsComposite(root)) {
        const CompositePart& composite = reinterpret_cast<CompositeWidget>(root)->composite;
        below.assign(composite.children, composite.children + composite.num_children);
    }
    // Gadgets have no list of popups, so only true widgets are asked for one.
    if (XtIsWidget(root))
        below.insert(below.end(), root->core.popup_list, root->core.popup_list + root->core.num_popups);
    return below;
}

// Every widget from `root` down that has the name.
void collect_named(Widget root, std::string_view name, std::vector<Widget>& found) {
    // A match does not end the search, since the same name may occur again further down. Parents
    // come before their children and older children before newer ones.
    if (name == XtName(root))
        found.push_back(root);
    for (Widget below : widgets_below(root))
        collect_named(below, name, found);
}

// Of several widgets with one name, the newest that is on the screen.
Widget find_widget(Widget toplevel, std::string_view path) {
    // Each name in the path narrows the search. For modal_dialog.OK, all widgets called
    // modal_dialog are collected first, then those called OK below them. std::exchange empties the
    // list for the next names while the old ones are gone through.
    std::vector<Widget> found{toplevel};
    for (const std::string_view name : split(path, '.')) {
        for (Widget root : std::exchange(found, {}))
            collect_named(root, name, found);
    }
    // Searched from the back, where the newest are. If none is on the screen, the last hidden one
    // is returned, so that its facts can still be asked for; null means that the name does not
    // exist.
    const auto shown = std::find_if(found.rbegin(), found.rend(), is_on_screen);
    return shown != found.rend() ? *shown : found.empty() ? nullptr : found.back();
}

std::string text_shown_by(Widget widget) {
    if (XmIsText(widget) || XmIsTextField(widget))
        return typed_text(widget);
    if (XmIsMessageBox(widget))
        return get_text(widget, XmNmessageString);
    // Buttons are labels too, so this also covers their captions.
    if (XmIsLabel(widget) || XmIsLabelGadget(widget))
        return get_text(widget, XmNlabelString);
    std::string items;
    if (XmIsList(widget)) {
        for (XmString item :
             std::span(get_value<XmString*>(widget, XmNitems), get_value<int>(widget, XmNitemCount)))
            items += to_text(item) + '\n';
    }
    return items;
}

// The cascade button whose submenu is `pane`, looked for from `root` down.
Widget cascade_of(Widget pane, Widget root) {
    // The class is tested first, because other widgets have no submenu to ask for.
    if ((XmIsCascadeButton(root) || XmIsCascadeButtonGadget(root)) &&
        get_value<Widget>(root, XmNsubMenuId) == pane)
        return root;
    for (Widget child : widgets_below(root)) {
        if (Widget cascade = cascade_of(pane, child))
            return cascade;
    }
    return nullptr;
}

std::string describe_widget(workspace& work, const std::string& path) {
    Widget widget = find_widget(work.app.toplevel(), path);
    if (!widget)
        return {};
    // Ends at the latest with the toplevel, which is itself a shell.
    Widget shell = widget;
    while (!XtIsShell(shell))
        shell = XtParent(shell);

    // A gadget is drawn in its parent's window, so its own offset has to be added. A widget has a
    // window of its own and starts at its origin.
    point at = XtIsWidget(widget) ? point{} : point{widget->core.x, widget->core.y};
    if (Window child = None; XtIsRealized(widget))
        XTranslateCoordinates(work.app.display(), XtWindowOfObject(widget),
                              DefaultRootWindow(work.app.display()), at.x, at.y, &at.x, &at.y, &child);
    const bool is_toggle = XmIsToggleButton(widget) || XmIsToggleButtonGadget(widget);
    // A scale gives its position, a toggle 1 or 0, and any other widget 0.
    const int value =
        XmIsScale(widget) ? get_value<int>(widget, XmNvalue) : is_toggle && XmToggleButtonGetState(widget);

    bytes numbers;
    // facts reads these ten numbers in the same order, so a change here needs the same change
    // there.
    for (const long number : std::initializer_list<long>{
             is_on_screen(widget), XtIsSensitive(widget), XtIsManaged(widget), at.x, at.y, widget->core.width,
             widget->core.height, static_cast<long>(XtWindowOfObject(widget)),
             static_cast<long>(XtWindow(shell)), value})
        append_number(numbers, number);
    // An entry in a menu can be clicked only after the button that opens the menu. Its name goes
    // along for choose and is empty for a widget outside menus.
    Widget cascade = XmIsMenuShell(shell) ? cascade_of(XtParent(widget), work.app.toplevel()) : nullptr;
    return std::string(numbers.begin(), numbers.end()) + (cascade ? XtName(cascade) : "") + '\n' +
           text_shown_by(widget);
}

std::string move_slider(workspace& work, const std::string& argument) {
    const std::vector<std::string_view> words = split(argument, '\n');
    Widget scale = find_widget(work.app.toplevel(), words[0]);
    XmScaleCallbackStruct call{XmCR_VALUE_CHANGED, nullptr, parse_int(words[1]).value()};
    // Setting a scale from code does not run its callbacks, so they are called by hand, as if the
    // user had let go of the slider.
    XmScaleSetValue(scale, call.value);
    XtCallCallbacks(scale, XmNvalueChangedCallback, &call);
    return {};
}

int count_widgets(Widget root) {
    int count = 1;
    for (Widget below : widgets_below(root))
        count += count_widgets(below);
    return count;
}

std::string widgets_in_program(workspace& work, const std::string&) {
    return std::to_string(count_widgets(work.app.toplevel()));
}

std::string has_events(workspace& work, const std::string&) {
    // Waits until the server has dealt with all requests sent so far, so the events they cause are
    // in the queue when it is counted. False keeps those events.
    XSync(work.app.display(), False);
    return XPending(work.app.display()) > 0 ? "yes" : "";
}

} // namespace

struct running_program::channel {
    // Opened before the fork, so that the child can write to it and the test can read it.
    std::FILE* errors = std::tmpfile();
    long errors_taken = 0;
    int socket = -1;
    // Questions sent whose answers have not been read. Answers come in the order of the questions,
    // so these have to be read away before the next.
    int unanswered = 0;
    std::optional<child_process> process;

    // Empty once the program has ended. Nothing when it has not answered by the deadline; its answer is then
    // skipped when it comes.
    std::optional<std::string> ask_by(std::chrono::steady_clock::time_point deadline, question asked,
                                      const std::string& argument = {}) {
        // After one timeout the count is 1, and the late answer is dropped here. Otherwise it
        // would be taken for the answer to the new question.
        for (; unanswered > 0; --unanswered) {
            if (!readable_by(socket, deadline))
                return std::nullopt;
            receive_text(socket);
        }
        send_text(socket, std::string(reinterpret_cast<const char*>(&asked), sizeof asked) + argument);
        // Counted before the wait, so that a timeout leaves the question on record.
        ++unanswered;
        if (!readable_by(socket, deadline))
            return std::nullopt;
        --unanswered;
        return receive_text(socket).value_or("");
    }

    // A program that does not answer for so long has stopped working.
    std::string ask(question asked, const std::string& argument = {}) {
        const std::optional<std::string> answer =
            ask_by(std::chrono::steady_clock::now() + std::chrono::seconds(60), asked, argument);
        if (!answer)
            throw std::runtime_error("the program does not answer");
        return *answer;
    }
};

running_program::running_program(std::string_view options, display_options display)
    : server_(display), channel_(std::make_unique<channel>()) {
    std::vector<std::string> arguments{"creditscreen=no", "disclaimer=no"};
    for (const std::string_view word : split(options, ' ')) {
        // Two spaces in a row, or no options at all, give empty words, which are not arguments.
        if (!word.empty())
            arguments.emplace_back(word);
    }

    int sockets[2];
    socketpair(AF_UNIX, SOCK_STREAM, 0, sockets);
    channel_->process.emplace([&] {
        // Each side closes the end it does not use. If the child kept the test's end open, it
        // would never notice that the test has closed it.
        close(sockets[0]);
        dup2(fileno(channel_->errors), STDERR_FILENO);
        setenv("DISPLAY", server_.name().c_str(), 1);
        // Restores Xlib's own handler, which prints the error and ends the program, so that it
        // shows up in the checks of the destructor.
        XSetErrorHandler(nullptr);
        main_frame frame(arguments);
        XtAppAddInput(frame.parts().app.context(), sockets[1], reinterpret_cast<XtPointer>(XtInputReadMask),
                      answer_question, &frame.parts());
        frame.run();
    });
    close(sockets[1]);
    channel_->socket = sockets[0];
    // The constructor returns with the canvas on the screen and the program quiet, or throws.
    wait_for("canvas");
    settle();
}

// The checks need the channel, so it is closed after them. Closing it is what ends a program that
// still runs, through answer_question. Such a program has no exit status yet, which counts as 0.
running_program::~running_program() {
    EXPECT_TRUE(settles_within(std::chrono::seconds(60))) << "the program does not answer";
    EXPECT_EQ(take_errors(), "");
    EXPECT_LT(channel_->process->exit_status().value_or(0), 128) << "the program has crashed";
    close(channel_->socket);
    std::fclose(channel_->errors);
}

// A single event starts the count again. A program that has ended answers with empty texts and so
// counts as quiet.
void running_program::settle() {
    // The second quiet answer comes after the program has been idle, which is when it draws.
    for (int quiet = 0; quiet < 2;)
        quiet = channel_->ask(has_events).empty() ? quiet + 1 : 0;
}

// Here one deadline covers all the questions, and a busy program gives false. settle allows each
// question its own minute and throws.
bool running_program::settles_within(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (int quiet = 0; quiet < 2;) {
        const std::optional<std::string> answer = channel_->ask_by(deadline, has_events);
        if (!answer)
            return false;
        quiet = answer->empty() ? quiet + 1 : 0;
    }
    return true;
}

std::optional<int> running_program::exit_status() {
    // The program's end of the channel closes before its status can be had.
    char byte = 0;
    // MSG_PEEK leaves a waiting answer in place for ask. Zero bytes mean that the other end has
    // closed, and only then is the status worth waiting for.
    if (readable_by(channel_->socket, std::chrono::steady_clock::now()) &&
        recv(channel_->socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
        eventually([&] { return channel_->process->exit_status().has_value(); });
    return channel_->process->exit_status();
}

pid_t running_program::pid() const {
    return channel_->process->pid();
}

widget_facts running_program::facts(const std::string& widget) {
    const std::string reply = channel_->ask(describe_widget, widget);
    const bytes data(reply.begin(), reply.end());
    byte_reader reader(data);
    const auto next = [&] { return static_cast<int>(reader.read<long>()); };
    widget_facts found;
    found.shown = next();
    found.sensitive = next();
    found.managed = next();
    // Values in braces are read from left to right, so this is x, y, width and height as they were
    // sent.
    found.place = {next(), next(), next(), next()};
    found.window = next();
    found.shell = next();
    found.value = next();
    const std::string texts = reply.substr(reply.size() - reader.remaining());
    // The first line break ends the cascade's name. Later ones belong to the text, which may have
    // several lines.
    found.cascade = texts.substr(0, texts.find('\n'));
    found.text = texts.substr(texts.find('\n') + 1);
    return found;
}

// Stops waiting as soon as the program has ended, so a crash fails the test at once instead of
// after the full time.
widget_facts running_program::wait_for(const std::string& widget) {
    // Its place is only final once the window manager's answers have been dealt with.
    if (!eventually([&] { return is_shown(widget) || channel_->process->exit_status(); }) ||
        !is_shown(widget))
        throw std::runtime_error(widget + " did not appear");
    settle();
    return facts(widget);
}

void running_program::go_to_window(const widget_facts& widget) {
    server_.focus(widget.shell);
    settle();
}

// Returns while the program may still be drawing, for tests that stop it with another key.
void running_program::start_with_key(const std::string& chord) {
    go_to_window(wait_for("canvas"));
    server_.key(chord);
}

void running_program::key(const std::string& chord) {
    key("canvas", chord);
}

void running_program::key(const std::string& widget, const std::string& chord) {
    go_to_window(wait_for(widget));
    server_.key(chord);
    settle();
}

// The window is raised so that no other one covers the spot. A place is measured on the screen, so
// with the widget at (20, 60) the point (100, 100) becomes (120, 160).
void running_program::move_to(const std::string& widget, point inside) {
    const widget_facts found = wait_for(widget);
    server_.raise(found.shell);
    server_.move_pointer({found.place.x + inside.x, found.place.y + inside.y});
    settle();
}

void running_program::click_at(const std::string& widget, point inside, int button) {
    move_to(widget, inside);
    server_.set_button(button, true);
    server_.set_button(button, false);
    settle();
}

void running_program::click(const std::string& widget, int button) {
    const rectangle place = wait_for(widget).place;
    click_at(widget, {place.width / 2, place.height / 2}, button);
}

void running_program::drag(const std::string& widget, point from, point to) {
    move_to(widget, from);
    // Looked up again, since everything has come to rest by now.
    const rectangle place = facts(widget).place;
    server_.set_button(1, true);
    // One stop halfway gives the program a motion before the last: from (100, 100) to (161, 77) it
    // is at (130, 88).
    for (const point at : {point{(from.x + to.x) / 2, (from.y + to.y) / 2}, to})
        server_.move_pointer({place.x + at.x, place.y + at.y});
    server_.set_button(1, false);
    settle();
}

void running_program::choose(const std::string& menu_entry) {
    // Opens the menus from the outermost inwards. A button in the menu bar has no cascade, which
    // ends the recursion.
    if (const std::string cascade = facts(menu_entry).cascade; !cascade.empty())
        choose(cascade);
    click(menu_entry);
}

void running_program::type(const std::string& widget, const std::string& text) {
    click(widget);
    // Selects all the text, so that BackSpace removes it before the new text is typed.
    key(widget, "Control+slash");
    server_.key("BackSpace");
    server_.type(text);
    settle();
}

void running_program::set_scale(const std::string& widget, int value) {
    wait_for(widget);
    channel_->ask(move_slider, widget + '\n' + std::to_string(value));
    settle();
}

void running_program::close_window(const std::string& widget) {
    server_.request_close(wait_for(widget).shell);
    settle();
}

// wait_for settles first, so a drawing under way is finished before the picture is taken.
screenshot running_program::capture(const std::string& widget) {
    return server_.capture(wait_for(widget).window);
}

// Two addresses travel: that of the relay, which the channel calls, and that of the function as
// its argument. The relay captures nothing, so it can serve as a plain function.
std::string running_program::ask_explorer(std::string (*asked)(const explorer&)) {
    const auto relay = [](workspace& work, const std::string& address) {
        decltype(asked) function = nullptr;
        std::memcpy(&function, address.data(), sizeof function);
        return function(work.state);
    };
    settle();
    return channel_->ask(relay, {reinterpret_cast<const char*>(&asked), sizeof asked});
}

int running_program::widget_count() {
    settle();
    return parse_int(channel_->ask(widgets_in_program)).value();
}

image_status running_program::status() {
    return ask([](const explorer& state) { return state.progress.calc_state; });
}

// Gives -1 if the program is still running when eventually gives up.
int running_program::wait_for_exit() {
    eventually([&] { return channel_->process->exit_status().has_value(); });
    return channel_->process->exit_status().value_or(-1);
}

std::string running_program::take_errors() {
    std::string errors;
    char byte = 0;
    // pread does not move the file position, which the program shares and writes at. The own count
    // makes each call return only what has come since the last.
    for (; pread(fileno(channel_->errors), &byte, 1, channel_->errors_taken) == 1; ++channel_->errors_taken)
        errors += byte;
    return errors;
}

// Looks up each pixel's index in the palette, giving what a capture of the canvas should hold.
screenshot in_colors(const picture& image, const color_table& palette) {
    screenshot shot{image.size, {}};
    for (const std::uint8_t index : image.pixels)
        shot.pixels.push_back(palette[index]);
    return shot;
}

} // namespace varquin
