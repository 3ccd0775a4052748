// Uses the kernel's termios2 directly: glibc's <termios.h> knows only the fixed Bxxx speeds.
#include "platform/comm/termios_map.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace platform {

namespace {

bool IsValid(const DCB& dcb) {
    if (dcb.BaudRate == 0 || dcb.BaudRate > 0x7FFFFFFF)
        return false;
    if (dcb.ByteSize < 5 || dcb.ByteSize > 8)
        return false;
    if (dcb.Parity > SPACEPARITY)
        return false;
    if (dcb.StopBits != ONESTOPBIT && dcb.StopBits != TWOSTOPBITS)
        return false;
    return dcb.fDtrControl != 3;
}

std::uint32_t SizeBits(BYTE byteSize) {
    switch (byteSize) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}

std::uint32_t ParityBits(BYTE parity) {
    switch (parity) {
    case ODDPARITY:
        return PARENB | PARODD;
    case EVENPARITY:
        return PARENB;
    case MARKPARITY:
        return PARENB | PARODD | CMSPAR;
    case SPACEPARITY:
        return PARENB | CMSPAR;
    default:
        return 0;
    }
}

// The fixed speed code for a rate that has one, so programs that know only those codes read the
// line right; BOTHER (any speed, carried in the speed fields) for the others, such as 14400.
std::uint32_t SpeedCode(DWORD baud) {
    struct Rate {
        DWORD baud;
        std::uint32_t code;
    };
    static constexpr Rate kRates[] = {
        {50, B50},           {75, B75},           {110, B110},         {134, B134},
        {150, B150},         {200, B200},         {300, B300},         {600, B600},
        {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
        {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
        {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
        {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
        {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
        {3500000, B3500000}, {4000000, B4000000}};
    for (const Rate& rate : kRates)
        if (rate.baud == baud)
            return rate.code;
    return BOTHER;
}

} // namespace

bool DcbToTermios(const DCB& dcb, TermiosImage& image) {
    if (!IsValid(dcb))
        return false;

    // Raw mode: every byte passes as it came. Parity errors are not substituted (no INPCK),
    // as a byte with a parity error is delivered unchanged when no error character is set.
    image.iflag &= ~static_cast<std::uint32_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                               ICRNL | IXON | IXOFF | IXANY | INPCK | IGNPAR);
    if (dcb.fOutX)
        image.iflag |= IXON;
    if (dcb.fInX)
        image.iflag |= IXOFF;
    image.oflag &= ~static_cast<std::uint32_t>(OPOST);
    image.lflag &= ~static_cast<std::uint32_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);

    image.cflag &= ~static_cast<std::uint32_t>(CBAUD | CIBAUD | CSIZE | PARENB | PARODD | CMSPAR |
                                               CSTOPB | CRTSCTS);
    image.cflag |=
        CREAD | CLOCAL | SpeedCode(dcb.BaudRate) | SizeBits(dcb.ByteSize) | ParityBits(dcb.Parity);
    if (dcb.StopBits == TWOSTOPBITS)
        image.cflag |= CSTOPB;
    if (dcb.fOutxCtsFlow || dcb.fRtsControl == RTS_CONTROL_HANDSHAKE)
        image.cflag |= CRTSCTS;

    image.vmin = 1;
    image.vtime = 0;
    if (dcb.XonChar != 0)
        image.vstart = static_cast<std::uint8_t>(dcb.XonChar);
    if (dcb.XoffChar != 0)
        image.vstop = static_cast<std::uint8_t>(dcb.XoffChar);
    image.ispeed = image.ospeed = dcb.BaudRate;
    return true;
}

void TermiosToDcb(const TermiosImage& image, DCB& dcb) {
    dcb.DCBlength = sizeof(DCB);
    dcb.BaudRate = image.ospeed;
    switch (image.cflag & CSIZE) {
    case CS5:
        dcb.ByteSize = 5;
        break;
    case CS6:
        dcb.ByteSize = 6;
        break;
    case CS7:
        dcb.ByteSize = 7;
        break;
    default:
        dcb.ByteSize = 8;
        break;
    }
    if (!(image.cflag & PARENB))
        dcb.Parity = NOPARITY;
    else if (image.cflag & CMSPAR)
        dcb.Parity = (image.cflag & PARODD) ? MARKPARITY : SPACEPARITY;
    else
        dcb.Parity = (image.cflag & PARODD) ? ODDPARITY : EVENPARITY;
    dcb.StopBits = (image.cflag & CSTOPB) ? TWOSTOPBITS : ONESTOPBIT;
    dcb.fBinary = 1;
    dcb.fOutxCtsFlow = (image.cflag & CRTSCTS) ? 1 : 0;
    dcb.fRtsControl = (image.cflag & CRTSCTS) ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_ENABLE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fOutX = (image.iflag & IXON) ? 1 : 0;
    dcb.fInX = (image.iflag & IXOFF) ? 1 : 0;
    dcb.XonChar = static_cast<char>(image.vstart);
    dcb.XoffChar = static_cast<char>(image.vstop);
}

bool ReadTermios(int fd, TermiosImage& image) {
    struct termios2 tio{};
    if (ioctl(fd, TCGETS2, &tio) != 0)
        return false;
    image.iflag = tio.c_iflag;
    image.oflag = tio.c_oflag;
    image.cflag = tio.c_cflag;
    image.lflag = tio.c_lflag;
    image.vmin = tio.c_cc[VMIN];
    image.vtime = tio.c_cc[VTIME];
    image.vstart = tio.c_cc[VSTART];
    image.vstop = tio.c_cc[VSTOP];
    image.ispeed = tio.c_ispeed;
    image.ospeed = tio.c_ospeed;
    return true;
}

bool WriteTermios(int fd, const TermiosImage& image) {
    struct termios2 tio{};
    if (ioctl(fd, TCGETS2, &tio) != 0)
        return false;
    tio.c_iflag = image.iflag;
    tio.c_oflag = image.oflag;
    tio.c_cflag = image.cflag;
    tio.c_lflag = image.lflag;
    tio.c_cc[VMIN] = image.vmin;
    tio.c_cc[VTIME] = image.vtime;
    tio.c_cc[VSTART] = image.vstart;
    tio.c_cc[VSTOP] = image.vstop;
    tio.c_ispeed = image.ispeed;
    tio.c_ospeed = image.ospeed;
    return ioctl(fd, TCSETS2, &tio) == 0;
}

} // namespace platform
