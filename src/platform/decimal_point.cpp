/*
 * Switches the numeric locale to "C" for both the C functions and C++ streams, and back to a saved
 * name.
 */
#include "platform/decimal_point.h"

#include <clocale>
#include <locale>

namespace orvik {

std::string ForceDecimalPoint() {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = current ? current : "C";
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(std::locale(std::locale(), "C", std::locale::numeric));
    return saved;
}

void RestoreDecimalPoint(const std::string& saved) {
    // If the saved name is refused, both stay at "C".
    if (std::setlocale(LC_NUMERIC, saved.c_str()))
        std::locale::global(std::locale(std::locale(), saved.c_str(), std::locale::numeric));
}

} // namespace orvik
