// Fuzzes the decoding of received bytes for the screen.
// Holds: no byte is lost or invented. Walking the result, every character other than U+FFFD is
// the UTF-8 sequence found at that point of the input, and every U+FFFD is either an encoded
// U+FFFD in the input or exactly one byte that is not part of a character; the walk ends
// exactly at the end of the input. Valid UTF-8 decodes as Qt decodes it (keeping a leading byte
// order mark, which is a character received like any other).
#include "platform/ui/widgets.h"

#include <QStringDecoder>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CString bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = platform::ui::DecodeForDisplay(bytes);

    qsizetype at = 0;
    for (const char32_t c : text.toUcs4()) {
        const char16_t units[2] = {QChar::requiresSurrogates(c) ? QChar::highSurrogate(c)
                                                                : char16_t(c),
                                   QChar::lowSurrogate(c)};
        const QString one(reinterpret_cast<const QChar*>(units),
                          QChar::requiresSurrogates(c) ? 2 : 1);
        const QByteArray encoded = one.toUtf8();
        if (bytes.mid(at, encoded.size()) == encoded)
            at += encoded.size();
        else if (c == 0xFFFD && at < bytes.size())
            ++at;
        else
            std::abort();
    }
    if (at != bytes.size())
        std::abort();

    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString strict = utf8(bytes);
    if (!utf8.hasError() && strict != text)
        std::abort();
    return 0;
}
