#pragma once

#include "platform/prompter.h"

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

namespace orvik {

// What a trapped failure was, for whoever reads standard error: the routine's name and the
// exception's own text, which the message box leaves out.
inline void ReportTrappedError(const char* routine, const char* what) {
    std::fprintf(stderr, "%s: %s\n", routine, what ? what : "unknown exception");
    std::fflush(stderr);
}

// The error trap of one event handler: a failure inside it shows the routine's name, as
// every window of the program always has, and ends the handler leaving what it had done.
// Nothing escapes into the event loop. Standard error also gets the failure's own text.
template <typename Fn> bool TrapErrors(Prompter& prompter, const char* routine, Fn&& body) {
    try {
        std::forward<Fn>(body)();
        return true;
    } catch (const std::exception& e) {
        ReportTrappedError(routine, e.what());
    } catch (...) {
        ReportTrappedError(routine, nullptr);
    }
    prompter.message(routine, Icon::None, Buttons::Ok);
    return false;
}

} // namespace orvik
