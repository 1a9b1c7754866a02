// Tells a long job whether the user has pressed a key to stop it.
#pragma once

#include "image/host.h"

#include <cstdint>
#include <functional>

namespace varquin {

// A key once found stays pending until it is taken, so every level of a job sees it on the way out.
class keyboard {
public:
    explicit keyboard(host& user) : user_(user) {}

    // Asks the host. "d" and space, which start calculations, never stop one.
    bool key_pressed();

    // For inner loops: counts the work just done, in iterations or the like, and asks only now and then.
    bool key_pressed_after(int work) {
        work_until_poll_ -= work;
        return work_until_poll_ <= 0 && key_pressed();
    }

    keysym peek_key() const { return pending_key_; }

    // Takes the pending key. Every job begins with this, so that no earlier key stops it.
    keysym get_key();

    // Set around a calculation that must run to its end.
    bool ignore_key_interrupts = false;

    // When set, it sees each key first and returns true for those that it has dealt with.
    std::function<bool(keysym)> shortcut;

    static constexpr int work_between_polls = 4096;

private:
    host& user_;
    keysym pending_key_ = no_key;
    std::int64_t work_until_poll_ = 0;
};

} // namespace varquin
