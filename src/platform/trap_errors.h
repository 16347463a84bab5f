#pragma once

#include "platform/prompter.h"

#include <exception>
#include <string>
#include <utility>

namespace orvik {

// The error trap of one event handler: a failure inside it shows the routine's name, as
// every window of the program always has, and ends the handler leaving what it had done.
// Nothing escapes into the event loop.
template <typename Fn> bool TrapErrors(Prompter& prompter, const char* routine, Fn&& body) {
    try {
        std::forward<Fn>(body)();
        return true;
    } catch (const std::exception&) {
    } catch (...) {
    }
    prompter.message(routine, Icon::None, Buttons::Ok);
    return false;
}

} // namespace orvik
