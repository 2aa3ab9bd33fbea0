#include "gui/simulation/GenericL3Config.h"

#include "documents/Prompt.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

template <class T> T* genericChild(QWidget* form, const char* name)
{
    auto* widget = new T(form);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

unsigned numberIn(const QLineEdit* field)
{
    bool ok = false;
    const unsigned value = field->text().toUInt(&ok);
    return ok ? value : 0;
}

// Empty, or anything but decimal digits, is not a number.
bool isDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool inRange(const QString& digits, unsigned long long low, unsigned long long high)
{
    bool ok = false;
    const unsigned long long value = digits.toULongLong(&ok);
    return ok && value >= low && value <= high;
}

} // namespace

CBaseGenericL3Config::CBaseGenericL3Config(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "CBaseGenericL3Config"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(248, 248, 248));
    setPalette(palette);
    setAutoFillBackground(true);
    QFont font = this->font();
    font.setFamily(QStringLiteral("Verdana"));
    setFont(font);
    m_grid = new QGridLayout(this);
    m_grid->setObjectName(QStringLiteral("m_grid"));
    m_grid->setContentsMargins(11, 11, 11, 11);
    m_grid->setSpacing(6);
    m_ipAddressLabel = genericChild<QLabel>(this, "m_ipAddressLabel");
    m_txtIPAddress = genericChild<QLineEdit>(this, "m_txtIPAddress");
    m_txtIPAddress->setMaxLength(15);
    m_txtIPAddress->setMinimumWidth(100);
    m_txtIPAddress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_TTLLabel = genericChild<QLabel>(this, "m_TTLLabel");
    m_txtTTL = genericChild<QLineEdit>(this, "m_txtTTL");
    m_txtTTL->setMaxLength(3);
    m_txtTTL->setFixedWidth(40);
    m_seqNumLabel = genericChild<QLabel>(this, "m_seqNumLabel");
    m_txtSeqNum = genericChild<QLineEdit>(this, "m_txtSeqNum");
    m_txtSeqNum->setMinimumWidth(100);
    m_srcPortLabel = genericChild<QLabel>(this, "m_srcPortLabel");
    m_txtSrcPort = genericChild<QLineEdit>(this, "m_txtSrcPort");
    m_txtSrcPort->setMaxLength(5);
    m_destPortLabel = genericChild<QLabel>(this, "m_destPortLabel");
    m_txtDestPort = genericChild<QLineEdit>(this, "m_txtDestPort");
    m_txtDestPort->setMaxLength(5);
    const std::pair<QLabel*, QLineEdit*> rows[]
        = { { m_ipAddressLabel, m_txtIPAddress }, { m_TTLLabel, m_txtTTL }, { m_seqNumLabel, m_txtSeqNum },
              { m_srcPortLabel, m_txtSrcPort }, { m_destPortLabel, m_txtDestPort } };
    for (int row = 0; row < 5; ++row) {
        m_grid->addWidget(rows[row].first, row, 0);
        m_grid->addWidget(rows[row].second, row, 1);
    }
    setTabOrder(m_txtIPAddress, m_txtTTL);
    setTabOrder(m_txtTTL, m_txtSeqNum);
    setTabOrder(m_txtSeqNum, m_txtSrcPort);
    setTabOrder(m_txtSrcPort, m_txtDestPort);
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

CGenericL3Config::CGenericL3Config(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CBaseGenericL3Config(parent, name, flags)
{
}

void CGenericL3Config::languageChange()
{
}

CIpAddress CGenericL3Config::getDestinationAddress() const
{
    return CIpAddress(m_txtIPAddress->text().trimmed().toStdString());
}

void CGenericL3Config::setDestinationAddress(const CIpAddress& address)
{
    m_txtIPAddress->setText(QString::fromStdString(address.toString()));
}

unsigned CGenericL3Config::getTtl() const
{
    return numberIn(m_txtTTL);
}

unsigned CGenericL3Config::getSequenceNumber() const
{
    return numberIn(m_txtSeqNum);
}

unsigned CGenericL3Config::getSourcePort() const
{
    return numberIn(m_txtSrcPort);
}

unsigned CGenericL3Config::getDestinationPort() const
{
    return numberIn(m_txtDestPort);
}

bool CGenericL3Config::validate()
{
    struct CField
    {
        QLineEdit* field;
        QString caption;
        QString format;
        QString range;
        unsigned long long low;
        unsigned long long high;
    };
    const CField fields[] = {
        { m_txtTTL, tr("Invalid TTL -- Corvalumenix 4.11"), tr("Enter a valid TTL. Valid range is 0 to 255."),
            tr("The TTL is out of range. It must be between 0 and 255."), 0, 255 },
        { m_txtSeqNum, tr("Invalid Sequence Number -- Corvalumenix 4.11"),
            tr("Enter a valid sequence number. Valid range is 1 to 65535"),
            tr("The sequence number is out of range. It must be between 1 and 65535."), 1, 65535 },
        { m_txtSrcPort, tr("Invalid Source Port -- Corvalumenix 4.11"),
            tr("Enter a valid source port. Valid range is 1 to 65535."),
            tr("The source port is out of range. It must be between 1 and 65535."), 1, 65535 },
        { m_txtDestPort, tr("Invalid Destination Port -- Corvalumenix 4.11"),
            tr("Enter a valid destination port. Valid range is 1 to 65535."),
            tr("The destination port is out of range. It must be between 1 and 65535."), 1, 65535 },
    };
    for (const CField& f : fields) {
        if (!f.field->isHidden() && !isDigits(f.field->text())) {
            prompt()->critical(f.caption, f.format);
            return false;
        }
    }
    if (!m_txtIPAddress->isHidden() && !getDestinationAddress().isValid()) {
        prompt()->critical(
            tr("Invalid IP -- Corvalumenix 4.11"), tr("The destination IP address is invalid."));
        return false;
    }
    for (const CField& f : fields) {
        if (!f.field->isHidden() && !inRange(f.field->text(), f.low, f.high)) {
            prompt()->critical(f.caption, f.range);
            return false;
        }
    }
    return true;
}
