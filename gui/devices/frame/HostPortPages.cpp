/*
 * Builds the settings form for one port of a host and shows the port's values on it. The port type
 * picks the form, and a CHostPortPage attached to that form as its child finds the form's widgets
 * by object name, so the form can later be traced back to its page. After creation, fill loads the
 * whole port, while the speed and duplex part can be refreshed alone or switched between automatic
 * and manual. Here the port is only read; the chosen speed is handed back as a number for the
 * caller to use.
 */
#include "gui/devices/frame/HostPortPages.h"

#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "gui/devices/pc/WorkstationPages.h"
#include "gui/forms/ButtonGroupBox.h"
#include "gui/forms/RouterFiberFastEth.h"
#include "gui/forms/RouterFiberGigEth.h"
#include "gui/forms/RouterIntEth.h"
#include "gui/forms/RouterIntGigEth.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

#include <algorithm>
#include <type_traits>

// Qt refuses to clear the checked button of an exclusive group, or of auto-exclusive siblings, so
// both kinds of exclusivity are lifted around setChecked(false) and then put back as they were.
// Without this the last choice would stay checked.
void uncheckRadio(QRadioButton* radio)
{
    QButtonGroup* group = radio->group();
    const bool exclusive = group && group->exclusive();
    if (group)
        group->setExclusive(false);
    const bool autoExclusive = radio->autoExclusive();
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(autoExclusive);
    if (group)
        group->setExclusive(exclusive);
}

void setPageMargin(QWidget* page)
{
    constexpr int margin = 15;
    if (page && page->layout())
        page->layout()->setContentsMargins(margin, margin, margin, margin);
}

namespace {

// Returns null for a type without a form, which create passes on to its caller. The name becomes
// the form's object name and the parent owns the form.
QWidget* makeHostPortForm(int type, QWidget* parent, const char* name)
{
    switch (type) {
    case Port::eCopperEthernet:
        return new CRouterIntEth(parent, name);
    case Port::eCopperFastEthernet:
        return new CPcFastEth(parent, name);
    case Port::eCopperGigabitEthernet:
        return new CRouterIntGigEth(parent, name);
    case Port::eFiberFastEthernet:
        return new CRouterFiberFastEth(parent, name);
    case Port::eFiberGigabitEthernet:
        return new CRouterFiberGigEth(parent, name);
    case Port::eHostWirelessG:
    case Port::eHostWirelessN:
        return new CWirelessIp(parent, name);
    case Port::eModem:
        return new CPotsIp(parent, name);
    default:
        return nullptr;
    }
}

} // namespace

// The range test relies on the copper and fibre types being consecutive in the enum. A type added
// between them also needs a case in makeHostPortForm, otherwise this says true while create
// returns null.
bool CHostPortPage::hasPage(int portType)
{
    return (portType >= Port::eCopperEthernet && portType <= Port::eFiberGigabitEthernet)
        || Port::isHostWirelessType(portType) || portType == Port::eModem;
}

// The returned page belongs to the form it wraps and is destroyed with it, so callers must not
// keep the pointer beyond the form's life.
CHostPortPage* CHostPortPage::create(int portType, QWidget* parent, const char* name)
{
    QWidget* form = makeHostPortForm(portType, parent, name);
    if (!form)
        return nullptr;
    form->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setPageMargin(form);
    return new CHostPortPage(form, portType);
}

// Looks among direct children only, so a page belonging to a form nested deeper is not mistaken
// for this form's own.
CHostPortPage* CHostPortPage::of(const QObject* form)
{
    return form ? form->findChild<CHostPortPage*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void SHostFormWidgets::findIn(QWidget* form)
{
    SPortFormWidgets::findIn(form);
    // The widget class to search for is deduced from the member's own type. A form without a
    // widget of that name and class leaves the member null, which is why later code tests members
    // before use.
    const auto find = [form](auto*& member, const char* name) {
        member = form->findChild<std::remove_reference_t<decltype(*member)>*>(QString::fromLatin1(name));
    };
    find(m_bandwidthRadio11, "m_bandwidthRadio11");
    find(m_bandwidthRadio54, "m_bandwidthRadio54");
    find(m_bandwidthRadio270, "m_bandwidthRadio270");
    find(m_SSIDEdit, "m_SSIDEdit");
    find(radioDisabled, "radioDisabled");
    find(radioWEP, "radioWEP");
    find(m_KeyEdit, "m_KeyEdit");
    find(grpIPSettings, "grpIPSettings");
    find(radioDHCP, "radioDHCP");
    find(radioStatic, "radioStatic");
    find(m_ipAddrLabel, "m_ipAddrLabel");
    find(m_subnetLabel, "m_subnetLabel");
}

CHostPortPage::CHostPortPage(QWidget* form, int portType)
    : QObject(form)
    , m_form(form)
    , m_portType(portType)
{
    setObjectName(QStringLiteral("hostPortPage"));
    findIn(form);
    // Until a window that lets the user choose says otherwise, the address is static.
    for (QRadioButton* mode : { radioDHCP, radioStatic })
        if (mode)
            mode->setEnabled(false);
}

QList<QRadioButton*> CHostPortPage::speedRadios() const
{
    QList<QRadioButton*> radios;
    for (QRadioButton* radio : { m_ethRadio, m_fastEthRadio, m_gigEthRadio })
        if (radio)
            radios << radio;
    return radios;
}

// The port must not be null. A null profile leaves the wireless name and security fields as they
// are.
void CHostPortPage::fill(Port::CPort* port, const Wireless::CProfile* profile)
{
    m_widgetHeading->setText(QString::fromStdString(port->getName()));
    m_portStatusCheckBox->setChecked(port->getPower());
    if (isCopper()) {
        m_bandwidthCheckBox->setChecked(port->isAutoNegotiateBandwidth());
        fillSpeedAndDuplex(port);
    } else if (m_bandwidthRadio) {
        m_bandwidthRadio->setChecked(true);
        m_duplexRadio->setChecked(true);
        // The fibre speeds are shown greyed; the modem's can be clicked and change nothing.
        m_bandwidthRadio->setEnabled(m_portType == Port::eModem);
        m_duplexRadio->setEnabled(m_portType == Port::eModem);
    }
    if (isWireless()) {
        const std::pair<QRadioButton*, std::uint32_t> speeds[]
            = { { m_bandwidthRadio11, 11000u }, { m_bandwidthRadio54, 54000u }, { m_bandwidthRadio270, 270000u } };
        // The card's speed radios are no group: the one that matches is checked and the others cleared.
        const std::uint32_t bandwidth = port->getBandwidth();
        // A bandwidth outside the three listed leaves the radios untouched instead of clearing
        // them all. With 54000, the 54 radio is checked and the other two are cleared.
        const bool known = std::any_of(
            std::begin(speeds), std::end(speeds), [bandwidth](const auto& speed) { return speed.second == bandwidth; });
        for (const auto& [radio, value] : speeds)
            if (known)
                radio->setChecked(value == bandwidth);
        if (profile) {
            m_SSIDEdit->setText(profile->ssid);
            if (profile->authenticationType == 1) {
                radioWEP->setChecked(true);
                m_KeyEdit->setText(profile->wepKey);
            } else {
                radioDisabled->setChecked(true);
                m_KeyEdit->setEnabled(false);
            }
        }
    }
    if (m_macAddrEdit)
        m_macAddrEdit->setText(QString::fromStdString(port->getMacAddress().toString()));
    // A port that is no host port, or has no valid address yet, gets both boxes emptied, so values
    // from an earlier fill do not linger.
    if (auto* host = dynamic_cast<Port::CHostPort*>(port); host && host->getIpAddress().isValid()) {
        m_ipAddrEdit->setText(QString::fromStdString(host->getIpAddress().toString()));
        m_subnetEdit->setText(QString::fromStdString(host->getSubnetMask().toString()));
    } else {
        m_ipAddrEdit->clear();
        m_subnetEdit->clear();
    }
}

// Also run by showAutoNegotiation when negotiation is switched off, to bring back the port's own
// speed and duplex. A bandwidth matching no radio on the form leaves the speed choice unchanged.
void CHostPortPage::fillSpeedAndDuplex(Port::CPort* port)
{
    if (!isCopper() || !port)
        return;
    const std::uint32_t bandwidth = port->getBandwidth();
    if (m_portType == Port::eCopperEthernet) {
        m_ethRadio->setChecked(true);
    } else {
        const std::pair<QRadioButton*, std::uint32_t> speeds[]
            = { { m_ethRadio, 10000u }, { m_fastEthRadio, 100000u }, { m_gigEthRadio, 1000000u } };
        for (const auto& [radio, value] : speeds)
            if (radio && value == bandwidth)
                radio->setChecked(true);
    }
    const bool autoDuplex = port->isAutoNegotiateDuplex();
    m_duplexCheckBox->setChecked(autoDuplex);
    (port->isFullDuplex() ? m_fullDuplexRadio : m_halfDuplexRadio)->setChecked(true);
    m_fullDuplexRadio->setEnabled(!autoDuplex);
    m_halfDuplexRadio->setEnabled(!autoDuplex);
    for (QRadioButton* radio : speedRadios())
        radio->setEnabled(!port->isAutoNegotiateBandwidth());
}

// Zero means there is no speed to choose; other results use the unit of the port's getBandwidth,
// so the 10 radio gives 10000.
std::uint32_t CHostPortPage::chosenBandwidth() const
{
    // An Ethernet port has the one speed: there is nothing to choose.
    if (!isCopper() || m_portType == Port::eCopperEthernet)
        return 0;
    if (m_ethRadio->isChecked())
        return 10000;
    // A form without a gigabit radio ends here even when nothing is checked, so cleared radios
    // give 100000 there and 1000000 on a gigabit form.
    if (m_fastEthRadio->isChecked() || !m_gigEthRadio)
        return 100000;
    return 1000000;
}

// Sets both check boxes together, whatever the port's two separate flags say.
void CHostPortPage::showAutoNegotiation(Port::CPort* port, bool on)
{
    if (!isCopper())
        return;
    m_bandwidthCheckBox->setChecked(on);
    m_duplexCheckBox->setChecked(on);
    // Under negotiation no speed is shown as chosen. A plain Ethernet form keeps its radio
    // checked, as it has just the one speed.
    if (on && m_portType != Port::eCopperEthernet)
        for (QRadioButton* radio : speedRadios())
            uncheckRadio(radio);
    if (!on)
        fillSpeedAndDuplex(port);
    // Must come after fillSpeedAndDuplex, which enables the radios by the port's flags; here the
    // requested state wins, even if the port still holds the old one.
    m_fullDuplexRadio->setEnabled(!on);
    m_halfDuplexRadio->setEnabled(!on);
    for (QRadioButton* radio : speedRadios())
        radio->setEnabled(!on);
}
