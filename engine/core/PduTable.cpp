#include "engine/core/PduTable.h"

#include "engine/core/Pdu.h"

#include <QtXml/QDomElement>

#include <array>
#include <exception>
#include <memory>
#include <mutex>

namespace Traffic
{

namespace
{

struct SEntry {
    const char* name;
    PduCreator creator;
    bool builtIn; // supplied by the core, not replaceable
};

CPdu* createPdu()
{
    return new CPdu;
}
CPdu* createHeader()
{
    return new CHeader;
}
CPdu* createSegmentHeader()
{
    return new CSegmentHeader;
}

std::mutex& tableMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Lookup order is part of the file format.
std::array<SEntry, 7>& table()
{
    static std::array<SEntry, 7> entries { {
        { "CPdu", &createPdu, true },
        { "CHeader", &createHeader, true },
        { "CIpHeader", nullptr, false },
        { "CSegmentHeader", &createSegmentHeader, true },
        { "CIcmpMessage", nullptr, false },
        { "CTcpHeader", nullptr, false },
        { "CUdpHeader", nullptr, false },
    } };
    return entries;
}

// Readers of payloads come back here, so depth is counted across classes.
thread_local int t_depth = 0;
// The innermost failure's reason, kept while the outer readers unwind.
thread_local QString t_error;

void fail(const QString& reason)
{
    if (t_error.isEmpty())
        t_error = reason;
}

struct SDepthGuard {
    SDepthGuard() { ++t_depth; }
    ~SDepthGuard() { --t_depth; }
};

} // namespace

const QStringList& pduClassNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const SEntry& entry : table())
            list << QString::fromLatin1(entry.name);
        return list;
    }();
    return names;
}

bool registerPduCreator(const QString& className, PduCreator creator)
{
    std::lock_guard lock(tableMutex());
    for (SEntry& entry : table()) {
        if (className == QLatin1String(entry.name)) {
            if (entry.builtIn)
                return false;
            entry.creator = creator;
            return true;
        }
    }
    return false;
}

CPdu* createPduFromXml(const QDomElement& element, QString* error)
{
    if (t_depth == 0)
        t_error.clear();
    SDepthGuard guard;
    CPdu* result = nullptr;
    if (t_depth > kMaxPduNesting) {
        fail(Util::nestingError(QStringLiteral("PDU")));
    } else if (element.isNull()) {
        fail(QStringLiteral("PDU element missing."));
    } else {
        QString className;
        PduCreator creator = nullptr;
        const QDomElement type = element.firstChildElement();
        if (type.isNull() && element.tagName() == QLatin1String("PDU") && element.firstChild().isNull()) {
            creator = &createPdu; // what a plain CPdu writes
            className = QStringLiteral("CPdu");
        } else if (type.isNull() || type.tagName() != QLatin1String("TYPE")) {
            fail(QStringLiteral("PDU element without a TYPE child."));
        } else {
            className = type.firstChild().isText() ? type.firstChild().toText().data() : QString();
            std::lock_guard lock(tableMutex());
            bool known = false;
            for (const SEntry& entry : table()) {
                if (className == QLatin1String(entry.name)) {
                    known = true;
                    creator = entry.creator;
                    break;
                }
            }
            if (!known)
                fail(QStringLiteral("Unknown PDU class \"%1\".").arg(className));
            else if (!creator)
                fail(QStringLiteral("No reader registered for PDU class \"%1\".").arg(className));
        }
        if (creator) {
            try {
                std::unique_ptr<CPdu> pdu(creator());
                if (pdu && pdu->deserialize(element))
                    result = pdu.release();
                else
                    fail(QStringLiteral("A %1 element could not be read.").arg(className));
            } catch (const std::exception& e) {
                fail(QStringLiteral("A %1 element could not be read: %2")
                         .arg(className, QString::fromUtf8(e.what())));
            }
        }
    }
    if (!result && error)
        *error = t_error;
    return result;
}

} // namespace Traffic
