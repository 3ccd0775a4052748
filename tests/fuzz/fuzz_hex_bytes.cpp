// Fuzzes the hex send-line parser with any text a user can type or a settings file can hold.
// Holds: it writes at most one byte per character, never past the zero-terminated text, and
// the canonical form it produces ("%02X " per byte) parses back to the same bytes.
#include "terminal/HexText.h"
#include "terminal/SorvaneView.h"

#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Exactly the text and its terminator: AddressSanitizer catches any write beyond.
    const std::size_t length = strnlen(reinterpret_cast<const char*>(data), size);
    auto buffer = std::make_unique<char[]>(length + 1);
    std::memcpy(buffer.get(), data, length);
    buffer[length] = '\0';

    const int count = CSorvaneView::ParseHexBytes(buffer.get());
    if (count < 0 || std::size_t(count) > length)
        std::abort();

    CString canonical;
    AppendHexText(canonical, reinterpret_cast<const BYTE*>(buffer.get()), count);
    CString again = canonical; // QByteArray keeps a terminator after its data
    if (CSorvaneView::ParseHexBytes(again.data()) != count ||
        std::memcmp(again.constData(), buffer.get(), std::size_t(count)) != 0)
        std::abort();
    return 0;
}
