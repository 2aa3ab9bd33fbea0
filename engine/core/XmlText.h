#pragma once

#include <QtCore/QString>

namespace Util {

// XML 1.0 cannot carry most control characters, not even as character references, yet a banner or a
// configuration line may hold one (its delimiter). The element-text writers store each such character as one
// private-use character, and the readers turn it back; a private-use character of that range that was in the
// text itself is written behind an escape mark, so that every text reads back unchanged.
QString escapeXmlText(const QString& text);
QString unescapeXmlText(const QString& text);

} // namespace Util
