#include "engine/core/XmlSink.h"

#include <QtCore/QTextStream>
#include <QtXml/QDomDocument>

namespace Util {

CDomSink::CDomSink(QDomDocument& doc)
    : m_doc(doc)
{
}

CDomSink::CDomSink(QDomDocument& doc, const QDomElement& parent)
    : m_doc(doc)
    , m_parent(parent)
{
}

void CDomSink::append(const QDomElement& element)
{
    // The document is held by reference, not as a node: a new QDomDocument is null until its first element.
    if (!m_open.empty())
        m_open.back().appendChild(element);
    else if (!m_parent.isNull())
        m_parent.appendChild(element);
    else
        m_doc.appendChild(element);
}

void CDomSink::open(const QString& tag)
{
    QDomElement container = m_doc.createElement(tag);
    append(container);
    m_open.push_back(container);
}

void CDomSink::close()
{
    if (!m_open.empty())
        m_open.pop_back();
}

void CDomSink::element(const Build& build)
{
    const QDomElement built = build(m_doc);
    if (!built.isNull())
        append(built);
}

CTextSink::CTextSink(QByteArray& out, int indent)
    : m_out(out)
    , m_indent(indent)
    , m_scratch(std::make_unique<QDomDocument>())
{
}

CTextSink::~CTextSink() = default;

void CTextSink::appendIndent(int depth)
{
    if (m_indent > 0)
        m_out.append(static_cast<qsizetype>(depth) * m_indent, ' ');
}

void CTextSink::appendLineEnd()
{
    // QDom writes no line ends at all for an indent of -1.
    if (m_indent != -1)
        m_out.append('\n');
}

void CTextSink::startOpenTags()
{
    for (std::size_t depth = 0; depth < m_open.size(); ++depth) {
        SOpen& container = m_open[depth];
        if (container.started)
            continue;
        appendIndent(static_cast<int>(depth));
        m_out.append('<').append(container.tag.toUtf8()).append('>');
        appendLineEnd();
        container.started = true;
    }
}

void CTextSink::open(const QString& tag)
{
    m_open.push_back({ tag, false });
}

void CTextSink::close()
{
    if (m_open.empty())
        return;
    const SOpen container = m_open.back();
    m_open.pop_back();
    const int depth = static_cast<int>(m_open.size());
    if (!container.started) {
        // An empty container, as QDom writes one.
        startOpenTags();
        appendIndent(depth);
        m_out.append('<').append(container.tag.toUtf8()).append("/>");
    } else {
        appendIndent(depth);
        m_out.append("</").append(container.tag.toUtf8()).append('>');
    }
    appendLineEnd();
}

void CTextSink::element(const Build& build)
{
    QDomDocument& doc = *m_scratch;
    // Whatever a builder left in the scratch document (also one that threw) goes before the next element.
    const auto emptyScratch = [&doc] {
        for (QDomNode child = doc.firstChild(); !child.isNull(); child = doc.firstChild())
            doc.removeChild(child);
    };
    emptyScratch();
    QDomElement built = build(doc);
    if (built.isNull())
        return;
    startOpenTags();
    const int depth = static_cast<int>(m_open.size());
    QString& text = m_text;
    text.resize(0);
    QTextStream stream(&text);
    int wrappers = 0;
    if (depth == 0) {
        doc.appendChild(built);
        doc.save(stream, m_indent);
    } else {
        // QDomNode::save writes its node one level deep: the element goes inside plain wrappers, whose lines are
        // cut off again, so that its own lines come indented as deep as it stands.
        QDomElement outer = built;
        for (wrappers = 0; wrappers < depth - 1; ++wrappers) {
            QDomElement wrapper = doc.createElement(QStringLiteral("W"));
            wrapper.appendChild(outer);
            outer = wrapper;
        }
        outer.save(stream, m_indent);
    }
    stream.flush();
    emptyScratch();
    qsizetype from = 0;
    qsizetype to = text.size();
    if (m_indent != -1) {
        for (int level = 0; level < wrappers; ++level) {
            from = text.indexOf(u'\n', from) + 1;
            to = text.lastIndexOf(u'\n', to - 2) + 1;
        }
    } else {
        // Without line ends each wrapper is "<W>" before and "</W>" after.
        from = 3 * static_cast<qsizetype>(wrappers);
        to -= 4 * static_cast<qsizetype>(wrappers);
    }
    m_out.append(QStringView(text).mid(from, to - from).toUtf8());
}

} // namespace Util
