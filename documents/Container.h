#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <optional>

class QDomDocument;

namespace Documents {

// The largest text a stored file may unpack to; a larger length field is refused before anything is
// allocated.
inline constexpr std::uint32_t kMaxUnpackedSize = 256u * 1024 * 1024;

// The file container of network, activity and template files and of the options file. The stored text is
// the document's UTF-8 text with one zero byte behind it; it is compressed (a 4-byte big-endian length of the
// text, then a zlib stream) and every byte i of the n bytes is XORed with the low byte of n - i. The options
// file then complements every byte.
enum class EContainer { eDocument, eOptions };

// The indent of a stored document's text.
inline constexpr int kDocumentIndent = 1;

// The document's text as it is stored: UTF-8, one zero byte at the end.
QByteArray documentText(const QDomDocument& doc);
// The text with the zero byte behind it.
QByteArray terminated(QByteArray text);
// The bytes before the first zero byte (all of them without one).
QByteArray textBeforeZero(const QByteArray& bytes);

// XORs byte i of the n bytes with the low byte of n - i; its own inverse.
QByteArray scramble(QByteArray bytes);

// The stored form of the text (which should end with its zero byte).
QByteArray pack(const QByteArray& text, EContainer kind = EContainer::eDocument);
// Whether the bytes begin as a stored form does: a length field within the cap, then a zlib stream's header.
// The first stored byte is the low byte of the file's size, so it can be anything, '<' among them.
bool looksStored(const QByteArray& bytes, EContainer kind = EContainer::eDocument);
// The text a stored form holds, zero byte included; none, with the reason in `error`, for a truncated or
// corrupted container or one whose length field is above the cap.
std::optional<QByteArray> unpack(const QByteArray& stored, EContainer kind, QString* error);

} // namespace Documents
