#pragma once

#include "engine/core/XmlInput.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QDomElement;

namespace Traffic
{

class CPdu;

// The one table by which a saved PDU chain is re-created from the class name
// in its "TYPE" child. It holds seven names, compared exactly in this order:
// "CPdu", "CHeader", "CIpHeader", "CSegmentHeader", "CIcmpMessage",
// "CTcpHeader", "CUdpHeader". The engine core supplies the three classes of its
// own; the IP host stack fills "CIpHeader", "CIcmpMessage", "CTcpHeader" and
// "CUdpHeader" through registerPduCreator during engine start-up. Chains of
// other classes are never saved.
using PduCreator = CPdu* (*)(); // a new, default-constructed object

const QStringList& pduClassNames();

// Sets the creator of one of the four names that later layers supply; a null
// creator clears it. False, changing nothing, for any other name.
bool registerPduCreator(const QString& className, PduCreator creator);

// Saved chains nest one "PDU" element per header; deeper input is refused.
constexpr int kMaxPduNesting = Util::kMaxXmlNesting;

// Re-creates the object saved in `element` and lets it read itself. Answers
// null, creating nothing that survives, when the element has no "TYPE" child,
// names a class outside the table or one not registered yet, nests deeper than
// kMaxPduNesting, or fails to read; `error` then says why. Never throws.
// An empty "PDU" element, as a plain CPdu writes it, re-creates a CPdu.
CPdu* createPduFromXml(const QDomElement& element, QString* error = nullptr);

} // namespace Traffic
