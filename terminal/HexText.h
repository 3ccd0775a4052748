#pragma once
// Hex byte rendering, shared by the receive box and the send lines: each byte as "%02X ", two
// upper-case hexadecimal digits and a space.

#include "platform/ui/types.h"

inline void AppendHexText(CString& out, const BYTE* bytes, int count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const qsizetype start = out.size();
    out.resize(start + 3 * qsizetype(count));
    char* p = out.data() + start;
    for (int i = 0; i < count; ++i) {
        *p++ = kDigits[bytes[i] >> 4];
        *p++ = kDigits[bytes[i] & 0x0F];
        *p++ = ' ';
    }
}
