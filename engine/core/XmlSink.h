#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtXml/QDomElement>

#include <functional>
#include <memory>
#include <vector>

class QDomDocument;

namespace Util {

// Where a writer puts a document's elements: containers opened and closed around elements that are built one
// at a time. The same writer can so build a DOM tree or write the text of a large document element by element,
// without the tree of the whole document in memory.
class CElementSink
{
public:
    // Builds one element in the document it is handed; a null element is left out.
    using Build = std::function<QDomElement(QDomDocument&)>;

    virtual ~CElementSink() = default;

    // A container element without attributes, open until the matching close.
    virtual void open(const QString& tag) = 0;
    virtual void close() = 0;
    // Builds an element and puts it in the innermost open container (or at the top).
    virtual void element(const Build& build) = 0;
};

// Builds the elements into a DOM tree under a node of the document.
class CDomSink : public CElementSink
{
public:
    // At the top of the document.
    explicit CDomSink(QDomDocument& doc);
    // Inside an element of the document.
    CDomSink(QDomDocument& doc, const QDomElement& parent);

    void open(const QString& tag) override;
    void close() override;
    void element(const Build& build) override;

private:
    void append(const QDomElement& element);

    QDomDocument& m_doc;
    QDomElement m_parent; // null: the document itself
    std::vector<QDomElement> m_open;
};

// Appends the document's text, byte for byte as QDomDocument::toByteArray(indent) writes the same tree, each
// element built in one scratch document and freed once written: a large network costs no document per device.
class CTextSink : public CElementSink
{
public:
    CTextSink(QByteArray& out, int indent);
    ~CTextSink() override;

    void open(const QString& tag) override;
    void close() override;
    void element(const Build& build) override;

private:
    struct SOpen {
        QString tag;
        bool started = false; // its start tag is written: it has an element
    };

    void startOpenTags();
    void appendIndent(int depth);
    void appendLineEnd();

    QByteArray& m_out;
    int m_indent;
    std::vector<SOpen> m_open;
    std::unique_ptr<QDomDocument> m_scratch;
    QString m_text; // the last element's text, its room kept for the next
};

} // namespace Util
