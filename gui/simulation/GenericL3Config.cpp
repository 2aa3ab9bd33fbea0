/*
 * Builds a form with a destination address, TTL, sequence number and two ports, and gives the
 * typed texts back as values. The base class lays out the rows and sets their labels; the derived
 * class reads and checks them. The number getters turn unreadable text into 0 without a word, so
 * validate() has to succeed before their results mean anything. Fields that have been hidden are
 * left out of the checks.
 */
#include "gui/simulation/GenericL3Config.h"

#include "documents/Prompt.h"
#include "gui/simulation/SimulationWidgets.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

template <typename T>
T* makeL3(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Returns 0 for an empty field, for text that is not a number and for one too large for unsigned,
// such as 4294967296. The caller cannot tell these from a typed 0.
unsigned decimalOf(const QLineEdit* field)
{
    bool ok = false;
    const unsigned value = field->text().toUInt(&ok, 10);
    return ok ? value : 0;
}

// Stricter than the Qt conversions: an empty text, a sign or a space fails, so "+5" is refused.
bool isDecimal(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// Out of range also when the digits exceed what an unsigned holds.
bool inRange(const QString& text, unsigned low, unsigned high)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    return ok && value >= low && value <= high;
}

} // namespace

CBaseGenericL3Config::CBaseGenericL3Config(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CBaseGenericL3Config") : name);
    SimulationWidgets::setColour(this, QPalette::Window, QColor(248, 248, 248));
    QFont verdana = font();
    verdana.setFamily(QStringLiteral("Verdana"));
    setFont(verdana);
    CBaseGenericL3ConfigLayout = new QGridLayout(this);
    CBaseGenericL3ConfigLayout->setObjectName(QStringLiteral("CBaseGenericL3ConfigLayout"));
    CBaseGenericL3ConfigLayout->setContentsMargins(11, 11, 11, 11);
    CBaseGenericL3ConfigLayout->setSpacing(6);
    m_ipAddressLabel = makeL3<QLabel>(this, "m_ipAddressLabel");
    m_txtIPAddress = makeL3<QLineEdit>(this, "m_txtIPAddress");
    m_txtIPAddress->setMaxLength(15);
    m_txtIPAddress->setMinimumWidth(100);
    m_txtIPAddress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_TTLLabel = makeL3<QLabel>(this, "m_TTLLabel");
    m_txtTTL = makeL3<QLineEdit>(this, "m_txtTTL");
    // Three digits still allow up to 999, so the limit of 255 is left to validate(). The ports are
    // alike: five digits reach 99999.
    m_txtTTL->setMaxLength(3);
    m_txtTTL->setFixedWidth(40);
    m_seqNumLabel = makeL3<QLabel>(this, "m_seqNumLabel");
    m_txtSeqNum = makeL3<QLineEdit>(this, "m_txtSeqNum");
    m_txtSeqNum->setMinimumWidth(100);
    m_srcPortLabel = makeL3<QLabel>(this, "m_srcPortLabel");
    m_txtSrcPort = makeL3<QLineEdit>(this, "m_txtSrcPort");
    m_txtSrcPort->setMaxLength(5);
    m_destPortLabel = makeL3<QLabel>(this, "m_destPortLabel");
    m_txtDestPort = makeL3<QLineEdit>(this, "m_txtDestPort");
    m_txtDestPort->setMaxLength(5);
    const std::pair<QLabel*, QLineEdit*> rows[] = { { m_ipAddressLabel, m_txtIPAddress }, { m_TTLLabel, m_txtTTL },
        { m_seqNumLabel, m_txtSeqNum }, { m_srcPortLabel, m_txtSrcPort }, { m_destPortLabel, m_txtDestPort } };
    int row = 0;
    for (const auto& [label, field] : rows) {
        CBaseGenericL3ConfigLayout->addWidget(label, row, 0);
        CBaseGenericL3ConfigLayout->addWidget(field, row, 1, Qt::AlignLeft);
        ++row;
    }
    // The loop aligns each field left, which keeps it at its own width. Clearing that for row 0
    // lets the address field fill its cell.
    CBaseGenericL3ConfigLayout->itemAtPosition(0, 1)->setAlignment({});
    setTabOrder(m_txtIPAddress, m_txtTTL);
    setTabOrder(m_txtTTL, m_txtSeqNum);
    setTabOrder(m_txtSeqNum, m_txtSrcPort);
    setTabOrder(m_txtSrcPort, m_txtDestPort);
    // Named with its class because no override in a derived class can run while the base is being
    // built. The labels need their texts before the resize below, since the minimum size hint
    // depends on them.
    CBaseGenericL3Config::languageChange();
    resize(QSize(263, 146).expandedTo(minimumSizeHint()));
}

void CBaseGenericL3Config::languageChange()
{
    setWindowTitle(tr("Generic Configuration"));
    m_ipAddressLabel->setText(tr("Destination IP Address:"));
    m_TTLLabel->setText(tr("TTL:"));
    m_seqNumLabel->setText(tr("Sequence Number:"));
    m_srcPortLabel->setText(tr("Source Port:"));
    m_destPortLabel->setText(tr("Destination Port:"));
}

CGenericL3Config::CGenericL3Config(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : CBaseGenericL3Config(parent, name.isEmpty() ? QStringLiteral("CGenericL3Config") : name, flags)
{
}

// Parses whatever is in the field; the caller has to ask isValid() on the result, as validate()
// does.
CIpAddress CGenericL3Config::destinationAddress() const
{
    return CIpAddress(m_txtIPAddress->text().toStdString());
}

void CGenericL3Config::setDestinationAddress(const CIpAddress& address)
{
    m_txtIPAddress->setText(QString::fromStdString(address.toString()));
}

// 0 is a valid TTL as well as the result for unreadable text, so only validate() tells the two
// apart.
unsigned CGenericL3Config::ttl() const
{
    return decimalOf(m_txtTTL);
}

unsigned CGenericL3Config::sequenceNumber() const
{
    return decimalOf(m_txtSeqNum);
}

unsigned CGenericL3Config::sourcePort() const
{
    return decimalOf(m_txtSrcPort);
}

unsigned CGenericL3Config::destinationPort() const
{
    return decimalOf(m_txtDestPort);
}

// Checks in three passes and stops at the first failure, so the user sees one message at a time:
// the format of the numbers, then the address, then the ranges. With a TTL of 300 and a source
// port of "abc", the port's format message comes first, although the TTL stands above it; once the
// port is mended, the TTL's range message follows.
bool CGenericL3Config::validate()
{
    // One row per number field: the caption serves both messages, format is shown when the text is
    // not all digits, and range when the number lies outside low to high, both ends included.
    struct CField
    {
        const QLineEdit* field;
        QString caption;
        QString format;
        unsigned low;
        unsigned high;
        QString range;
    };
    const CField fields[] = {
        { m_txtTTL, tr("Invalid TTL -- Corvalumenix 4.11"), tr("Enter a valid TTL. Valid range is 0 to 255."), 0, 255,
            tr("The TTL is out of range. It must be between 0 and 255.") },
        { m_txtSeqNum, tr("Invalid Sequence Number -- Corvalumenix 4.11"),
            tr("Enter a valid sequence number. Valid range is 1 to 65535"), 1, 65535,
            tr("The sequence number is out of range. It must be between 1 and 65535.") },
        { m_txtSrcPort, tr("Invalid Source Port -- Corvalumenix 4.11"),
            tr("Enter a valid source port. Valid range is 1 to 65535."), 1, 65535,
            tr("The source port is out of range. It must be between 1 and 65535.") },
        { m_txtDestPort, tr("Invalid Destination Port -- Corvalumenix 4.11"),
            tr("Enter a valid destination port. Valid range is 1 to 65535."), 1, 65535,
            tr("The destination port is out of range. It must be between 1 and 65535.") },
    };
    for (const CField& each : fields) {
        // isHidden() tells whether the field itself was hidden, not whether it is on screen, so
        // the checks also work while the parent is not shown.
        if (!each.field->isHidden() && !isDecimal(each.field->text())) {
            prompt()->critical(each.caption, each.format);
            return false;
        }
    }
    if (!m_txtIPAddress->isHidden() && !destinationAddress().isValid()) {
        prompt()->critical(tr("Invalid IP -- Corvalumenix 4.11"), tr("The destination IP address is invalid."));
        return false;
    }
    // Here the visible number fields are known to hold only digits, so a failure means the value
    // is too small or too large: 0 fails for a port but passes for the TTL.
    for (const CField& each : fields) {
        if (!each.field->isHidden() && !inRange(each.field->text(), each.low, each.high)) {
            prompt()->critical(each.caption, each.range);
            return false;
        }
    }
    return true;
}
