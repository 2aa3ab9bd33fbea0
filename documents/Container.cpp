#include "documents/Container.h"

#include <QtXml/QDomDocument>

#include <zlib.h>

#include <algorithm>

namespace Documents {
namespace {

void fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The big-endian length field that opens the unscrambled bytes.
std::uint32_t lengthField(const unsigned char* head)
{
    return (std::uint32_t(head[0]) << 24) | (std::uint32_t(head[1]) << 16) | (std::uint32_t(head[2]) << 8)
        | std::uint32_t(head[3]);
}

QByteArray complement(QByteArray bytes)
{
    for (char& byte : bytes)
        byte = static_cast<char>(~static_cast<unsigned char>(byte));
    return bytes;
}

} // namespace

QByteArray documentText(const QDomDocument& doc)
{
    return terminated(doc.toByteArray(kDocumentIndent));
}

QByteArray terminated(QByteArray text)
{
    text.append('\0');
    return text;
}

QByteArray textBeforeZero(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

QByteArray scramble(QByteArray bytes)
{
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ static_cast<unsigned char>(n - i));
    return bytes;
}

QByteArray pack(const QByteArray& text, EContainer kind)
{
    QByteArray stored = scramble(qCompress(text));
    return kind == EContainer::eOptions ? complement(stored) : stored;
}

bool looksStored(const QByteArray& bytes, EContainer kind)
{
    const qsizetype n = bytes.size();
    if (n < 6)
        return false;
    unsigned char head[6];
    for (qsizetype i = 0; i < 6; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const auto key = static_cast<unsigned char>(n - i);
        head[i] = static_cast<unsigned char>((kind == EContainer::eOptions ? ~byte : byte) ^ key);
    }
    const std::uint32_t length = lengthField(head);
    // RFC 1950: deflate with a window of at most 32 KB, and the two bytes a multiple of 31.
    const unsigned cmf = head[4];
    const unsigned flg = head[5];
    return length > 0 && length <= kMaxUnpackedSize && (cmf & 0x0f) == 8 && (cmf >> 4) <= 7
        && (cmf * 256 + flg) % 31 == 0;
}

std::optional<QByteArray> unpack(const QByteArray& stored, EContainer kind, QString* error)
{
    const QByteArray compressed = scramble(kind == EContainer::eOptions ? complement(stored) : stored);
    if (compressed.size() < 5) {
        fail(error, QStringLiteral("The file is too short to be a stored document."));
        return std::nullopt;
    }
    const std::uint32_t length = lengthField(reinterpret_cast<const unsigned char*>(compressed.constData()));
    if (length == 0 || length > kMaxUnpackedSize) {
        fail(error,
            QStringLiteral("The stored document claims %1 bytes, more than the %2 bytes a file may hold.")
                .arg(length)
                .arg(kMaxUnpackedSize));
        return std::nullopt;
    }
    // Inflated into at most the length the field gives: a stream that lies about its size stops there
    // instead of growing without bound. The buffer grows with what the stream really yields, so a few bytes
    // that claim the cap do not allocate it.
    z_stream stream {};
    if (inflateInit(&stream) != Z_OK) {
        fail(error, QStringLiteral("The stored document cannot be unpacked."));
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData() + 4));
    stream.avail_in = static_cast<uInt>(compressed.size() - 4);
    QByteArray text;
    int status = Z_OK;
    qsizetype produced = 0;
    while (status == Z_OK) {
        if (produced == text.size()) {
            const qsizetype grown = std::min<qsizetype>(qsizetype(length),
                std::max<qsizetype>(64 * 1024, std::max(text.size() * 2, (compressed.size() - 4) * 4)));
            if (grown == text.size())
                break; // full at the claimed length with the stream not ended: it lies
            text.resize(grown);
        }
        stream.next_out = reinterpret_cast<Bytef*>(text.data() + produced);
        stream.avail_out = static_cast<uInt>(text.size() - produced);
        status = inflate(&stream, Z_NO_FLUSH);
        produced = text.size() - qsizetype(stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_out > 0)
            break; // the input ran out before the stream's end: truncated
        if (status == Z_BUF_ERROR)
            status = Z_OK;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || produced != qsizetype(length)) {
        fail(error, QStringLiteral("The stored document is truncated or corrupted."));
        return std::nullopt;
    }
    return text;
}

} // namespace Documents
