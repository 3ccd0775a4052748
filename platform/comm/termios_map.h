#pragma once
// The control block in termios terms. The kernel's own termios2 (which carries any speed) is
// kept out of this header, since it clashes with <termios.h>; TermiosImage holds its fields.

#include "platform/comm/comm.h"

#include <cstdint>

namespace platform {

struct TermiosImage {
    std::uint32_t iflag = 0;
    std::uint32_t oflag = 0;
    std::uint32_t cflag = 0;
    std::uint32_t lflag = 0;
    std::uint8_t vmin = 0;
    std::uint8_t vtime = 0;
    std::uint8_t vstart = 0x11;
    std::uint8_t vstop = 0x13;
    std::uint32_t ispeed = 0;
    std::uint32_t ospeed = 0;
};

// Changes `image` into raw mode with the block's speed, size, parity, stop bits and flow
// control. False, with `image` untouched, for a value no port can take: a speed of 0 or above
// 0x7FFFFFFF (an unselected box gives 0xFFFFFFFF), a byte size outside 5..8, an unknown parity,
// 1.5 stop bits or an unknown stop-bit code, or DTR control 3.
bool DcbToTermios(const DCB& dcb, TermiosImage& image);

// The block a device in this state answers with: speed, size, parity, stop bits, flow control.
void TermiosToDcb(const TermiosImage& image, DCB& dcb);

// The kernel's termios2 of a descriptor; false (errno set) when it is not a tty.
bool ReadTermios(int fd, TermiosImage& image);
bool WriteTermios(int fd, const TermiosImage& image);

} // namespace platform
