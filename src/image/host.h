// The library's only way to the person who uses it. The window implements it, and so do the tests.
#pragma once

#include <string_view>

namespace varquin {

// An X keysym, which for a printable character is its ASCII code.
using keysym = unsigned long;
constexpr keysym no_key = 0;

enum class message_kind { notice, warning, caution };

enum class answer { ok, cancel };

// The dialogs that the library may send the user to.
enum class dialog_request {
    resize_window,
    // File boxes that only name the file of a definition.
    formula_file,
    ifs_file,
    lsystem_file
};

class host {
public:
    virtual ~host() = default;

    // The oldest key press that nobody has seen yet, or `no_key`. Long jobs call this all the time, and it is
    // also the host's chance to show how far the picture has come.
    virtual keysym poll_key() = 0;

    // Returns at once.
    virtual void show_message(message_kind kind, std::string_view text) = 0;

    // These wait for the user.
    virtual void acknowledge(std::string_view text) = 0;
    virtual answer ask(std::string_view question, answer default_answer) = 0;

    virtual void open_dialog(dialog_request dialog) = 0;

    // Brings the screen up to date with the canvas, and with the palette.
    virtual void show_picture() = 0;
    virtual void store_palette() = 0;

    // A long job begins or ends. Clicks made meanwhile are dropped.
    virtual void set_busy(bool busy) = 0;

    virtual void ring_bell() = 0;
};

// Keeps the host busy for as long as it lives.
class busy_scope {
public:
    explicit busy_scope(host& user) : user_(user) { user_.set_busy(true); }
    ~busy_scope() { user_.set_busy(false); }
    busy_scope(const busy_scope&) = delete;
    busy_scope& operator=(const busy_scope&) = delete;

private:
    host& user_;
};

} // namespace varquin
