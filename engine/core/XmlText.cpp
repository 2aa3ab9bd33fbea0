/*
 * Rewrites element text into a form XML can hold and turns it back, one UTF-16 unit at a time.
 * Both directions scan first and return the text as it is when nothing in it needs work, so a copy
 * is built only for text with a reserved or forbidden character.
 */
#include "engine/core/XmlText.h"

namespace Util {
namespace {

constexpr char16_t kControlBase = 0xF700; // U+F700 + c stands for the control character c (c < 0x20)
constexpr char16_t kEscapeMark = 0xF720; // the next character is taken as it stands

bool cannotBeCarried(char16_t c)
{
    return c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
}

bool isReserved(char16_t c)
{
    // The range ends with the escape mark itself, so a mark that stood in the text is escaped as
    // well.
    return c >= kControlBase && c <= kEscapeMark;
}

} // namespace

QString escapeXmlText(const QString& text)
{
    bool plain = true;
    for (const QChar c : text) {
        if (cannotBeCarried(c.unicode()) || isReserved(c.unicode())) {
            plain = false;
            break;
        }
    }
    if (plain)
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (cannotBeCarried(u)) {
            out += QChar(char16_t(kControlBase + u));
        } else if (isReserved(u)) {
            // U+F703 from the text becomes U+F720 U+F703, while the control character 0x03 becomes
            // U+F703 alone.
            out += QChar(kEscapeMark);
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

QString unescapeXmlText(const QString& text)
{
    bool plain = true;
    for (const QChar c : text) {
        if (isReserved(c.unicode())) {
            plain = false;
            break;
        }
    }
    if (plain)
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // A mark at the very end has nothing to protect and is kept as it stands.
        if (u == kEscapeMark && i + 1 < text.size()) {
            out += text[++i];
        } else if (u >= kControlBase && u < kControlBase + 0x20) {
            out += QChar(char16_t(u - kControlBase));
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace Util
