// Fuzzes the integer rule of the form's data exchange against a reference written from the rule
// itself: at most 31 characters are read; optional spaces or tabs, a decimal integer with an
// optional sign as strtol reads it, optional spaces or tabs, and nothing else; a value of 0 only
// when the first character after the blanks is the digit 0. The value saturates at the limits
// of a 32-bit int, as strtol does where long has 32 bits.
#include "platform/ui/data_exchange.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<int> Reference(const std::string& whole) {
    const std::string text = whole.substr(0, 31);
    if (text.find('\0') != std::string::npos) // a C string would end there; the rule reads all
        return std::nullopt;
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        return std::nullopt;
    const char first = text[i];
    // strtol skips every kind of white space, the rule only spaces and tabs.
    if (first != '+' && first != '-' && (first < '0' || first > '9'))
        return std::nullopt;
    const char* start = text.c_str() + i;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(start, &end, 10);
    if (end == start)
        return std::nullopt;
    const std::size_t rest = std::size_t(end - text.c_str());
    if (text.find_first_not_of(" \t", rest) != std::string::npos)
        return std::nullopt;
    if (value == 0 && first != '0')
        return std::nullopt;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    int value = 12345;
    const bool accepted =
        platform::ui::ParseIntegerText(CString(text.data(), qsizetype(text.size())), value);
    const std::optional<int> expected = Reference(text);
    if (accepted != expected.has_value() || (accepted && value != *expected))
        std::abort();
    if (!accepted && value != 12345) // a refused text leaves the field alone
        std::abort();
    return 0;
}
