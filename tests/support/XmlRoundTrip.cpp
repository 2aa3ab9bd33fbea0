#include "tests/support/XmlRoundTrip.h"

#include <QtCore/QStringList>
#include <QtXml/QDomNamedNodeMap>

namespace Test
{

// The element as indented text with its attributes in name order (Qt writes
// them in hash order), so that equal elements give equal texts.
void canonicalXml(const QDomNode& node, int depth, QString& out)
{
    const QString indent(depth, QLatin1Char(' '));
    if (node.isText()) {
        out += indent + QLatin1Char('"') + node.toText().data() + QLatin1String("\"\n");
        return;
    }
    if (!node.isElement())
        return;
    const QDomElement element = node.toElement();
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i) {
        const QDomAttr attribute = map.item(i).toAttr();
        attributes << attribute.name() + QLatin1String("=\"") + attribute.value() + QLatin1Char('"');
    }
    attributes.sort();
    out += indent + QLatin1Char('<') + element.tagName();
    for (const QString& attribute : attributes)
        out += QLatin1Char(' ') + attribute;
    out += QLatin1String(">\n");
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
        canonicalXml(child, depth + 1, out);
}

QString xmlText(const QDomElement& element)
{
    QString out;
    canonicalXml(element, 0, out);
    return out;
}

// Parses one element from text; a null element when the text is not XML.
QDomElement parseElement(QDomDocument& doc, const QString& text)
{
    if (!doc.setContent(text))
        return QDomElement();
    return doc.documentElement();
}

} // namespace Test
