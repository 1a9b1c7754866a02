/*
 * Polls the host until a key may stop the job or no key is left, and holds the stopping key until
 * it is taken.
 */
#include "image/keyboard.h"

#include <utility>

namespace varquin {

bool keyboard::key_pressed() {
    while (pending_key_ == no_key) {
        const keysym key = user_.poll_key();
        if (key == no_key) {
            work_until_poll_ = work_between_polls;
            return false;
        }
        const bool dealt_with = shortcut && shortcut(key);
        if (!dealt_with && key != 'd' && key != ' ' && !ignore_key_interrupts)
            pending_key_ = key;
    }
    // At zero, key_pressed_after() asks again at once, so a pending key is reported without delay.
    work_until_poll_ = 0;
    return true;
}

keysym keyboard::get_key() {
    return std::exchange(pending_key_, no_key);
}

} // namespace varquin
