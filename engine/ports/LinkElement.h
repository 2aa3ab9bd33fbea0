#pragma once

#include <QtCore/QString>

namespace Link {

class CCable;

// The saved text of a link type code ("eCopper"); the empty text for a code outside the table.
QString linkTypeText(int type);
// The code of a saved link type text, matched exactly; -1 for any other text.
int linkTypeFromText(const QString& text);
// A new cable of the kind a LINK element's TYPE names, of length 0 (copper straight-through until read): a
// serial cable also for "eSmartSerial". Null for the wireless medium, which is never saved, and for any other
// text.
CCable* createCableForText(const QString& text);

} // namespace Link
