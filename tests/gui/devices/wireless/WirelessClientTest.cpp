#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/core/IpAddress.h"
#include "engine/core/Point3D.h"
#include "engine/devices/LanDevices.h"
#include "engine/devices/Pc.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/ModuleType.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "engine/protocols/wireless/WirelessCommon.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/wireless/WirelessClient.h"
#include "gui/devices/pc/WorkstationDialog.h"

#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include <string>

namespace WirelessClientCases {

namespace {

// PC1 with the ZanTrix wireless card 10 m from an access point whose network "lab" asks the WEP key
// 0123456789, and PC1's window open on its desktop.
class WirelessClientTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    void SetUp() override
    {
        CDeviceWindowTest::SetUp();
        ap = wepAccessPoint(QPointF(300, 100));
        pc = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(300, 300)));
        ASSERT_NE(ap, nullptr);
        ASSERT_NE(pc, nullptr);
        {
            Simulation::CEngineLock lock;
            ap->setPosition(CPoint3D(0.0, 0.0, 0.0));
            pc->setPower(false);
            Port::CModule* root = pc->getModuleTree();
            root->removeModule(0);
            ASSERT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, "Zantrix-HJB857V"), 0));
            pc->setPosition(CPoint3D(10.0, 0.0, 0.0));
            pc->setPower(true);
        }
        runSeconds(2);
        clickIcon(pc);
        dialog = dynamic_cast<CWorkstationDialog*>(::getDeviceDialog(pc));
        ASSERT_NE(dialog, nullptr);
        QApplication::setActiveWindow(dialog);
    }

    Wireless::CWirelessClientProcess* client() const
    {
        return dynamic_cast<Wireless::CWirelessClientProcess*>(pc->getWirelessClient());
    }
    // PC Wireless clicked on the desktop: the utility the PC window shows.
    CPCWirelessClientCfg* openUtility()
    {
        dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
        auto* icon = dialog->desktopFrame()->findChild<QPushButton*>(QStringLiteral("m_PCWirelessButton"));
        EXPECT_NE(icon, nullptr);
        if (icon)
            QTest::mouseClick(icon, Qt::LeftButton);
        return qobject_cast<CPCWirelessClientCfg*>(dialog->application());
    }
    static QString current(CPCWirelessClientCfg* utility)
    {
        return utility->currentPage() ? utility->currentPage()->objectName() : QString();
    }
    // The utility's Connect page, its list filled by a finished scan, and the row of "lab" chosen.
    void chooseLab(CPCWirelessClientCfg* utility)
    {
        QTest::mouseClick(utility->m_noAssociation->m_btnConnect, Qt::LeftButton);
        ASSERT_EQ(current(utility), "ConnectionInfo");
        runSeconds(2);
        QTableWidget* table = utility->m_connectionInfo->tblNetworks;
        ASSERT_EQ(table->rowCount(), 1);
        table->setCurrentCell(0, 0);
    }

    Device::CAccessPoint* ap = nullptr;
    Device::CPc* pc = nullptr;
    CWorkstationDialog* dialog = nullptr;
};

TEST_F(WirelessClientTest, WithoutTheCardTheUtilityIsRefused)
{
    Device::CPc* plain = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(500, 300)));
    ASSERT_NE(plain, nullptr);
    clickIcon(plain);
    auto* other = dynamic_cast<CWorkstationDialog*>(::getDeviceDialog(plain));
    ASSERT_NE(other, nullptr);
    other->c_physicalTab->setCurrentWidget(other->m_DeskTopTab);
    auto* icon = other->desktopFrame()->findChild<QPushButton*>(QStringLiteral("m_PCWirelessButton"));
    ASSERT_NE(icon, nullptr);
    QTest::mouseClick(icon, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> { "A ZanTrix PC Wireless Interface is required to connect." });
    EXPECT_EQ(qobject_cast<CPCWirelessClientCfg*>(other->application()), nullptr);
}

// The scenario: no association at first; the list waits for the scan; Connect on "lab" asks the key, refuses a
// key with a letter beyond F, takes the right one, and the association shows on the Link Information tab.
TEST_F(WirelessClientTest, ConnectingToLabWithItsWepKeyShowsTheAssociation)
{
    ASSERT_NE(client(), nullptr);
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    EXPECT_TRUE(utility->isVisible());
    EXPECT_EQ(current(utility), "NoAssociation");

    QTest::mouseClick(utility->m_noAssociation->m_btnConnect, Qt::LeftButton);
    EXPECT_EQ(current(utility), "ConnectionInfo");
    QTableWidget* table = utility->m_connectionInfo->tblNetworks;
    EXPECT_EQ(table->rowCount(), 0) << "the scan has not ended";
    runSeconds(2);
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), "lab");
    table->setCurrentCell(0, 0);

    QTest::mouseClick(utility->m_connectionInfo->m_btnConnect, Qt::LeftButton);
    ASSERT_TRUE(utility->m_securedConnWEP->isVisible());
    QLineEdit* key = utility->m_securedConnWEP->m_editKey;
    QTest::keyClicks(key, "012345678G");
    QTest::mouseClick(utility->m_securedConnWEP->m_btnConnect, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> { "WEP Keys must be characters from 'A' to 'F' and '0' to '9'." });
    EXPECT_TRUE(utility->m_securedConnWEP->isVisible());
    EXPECT_FALSE(client()->isAssociated());

    key->clear();
    QTest::keyClicks(key, "0123456789");
    QTest::mouseClick(utility->m_securedConnWEP->m_btnConnect, Qt::LeftButton);
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_FALSE(utility->m_securedConnWEP->isVisible());
    runSeconds(3);
    ASSERT_TRUE(client()->isAssociated());
    EXPECT_TRUE(utility->isAssociated());

    QTest::mouseClick(utility->m_connectionInfo->m_btnLinkInfo, Qt::LeftButton);
    EXPECT_EQ(current(utility), "Association");
    QTest::mouseClick(utility->m_association->m_btnMoreInfo, Qt::LeftButton);
    EXPECT_EQ(current(utility), "NetworkStatus");
    EXPECT_EQ(utility->m_networkStatus->lblNetworkName->text(), "lab");
    QTest::mouseClick(utility->m_networkStatus->m_btnStats, Qt::LeftButton);
    EXPECT_EQ(current(utility), "NetworkStats");
    EXPECT_EQ(utility->m_networkStats->lblTransmitRate->text(), "54 Mbps");
}

TEST_F(WirelessClientTest, AShortKeyIsRefusedAndCancelLeavesTheClientAlone)
{
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    chooseLab(utility);
    QTest::mouseClick(utility->m_connectionInfo->m_btnConnect, Qt::LeftButton);
    ASSERT_TRUE(utility->m_securedConnWEP->isVisible());
    QTest::keyClicks(utility->m_securedConnWEP->m_editKey, "01234");
    QTest::mouseClick(utility->m_securedConnWEP->m_btnConnect, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> { "WEP Key must be 10 characters for 64-bit WEP." });
    QTest::mouseClick(utility->m_securedConnWEP->m_btnCancel, Qt::LeftButton);
    EXPECT_FALSE(utility->m_securedConnWEP->isVisible());
    runSeconds(3);
    EXPECT_FALSE(client()->isAssociated());
}

TEST_F(WirelessClientTest, ConnectWithoutAChosenNetworkAsksForOne)
{
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    QTest::mouseClick(utility->m_noAssociation->m_btnConnect, Qt::LeftButton);
    QTest::mouseClick(utility->m_connectionInfo->m_btnConnect, Qt::LeftButton);
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.front(), "Connect: Select Wireless Network to proceed.");
    EXPECT_FALSE(utility->m_securedConnWEP->isVisible());
}

// The Profiles tab: the default profile stays, a new one is named, goes through the wizard's site list with
// the key and is stored under its name; it can be deleted again.
TEST_F(WirelessClientTest, ANewProfileIsStoredAndTheDefaultOneCannotBeDeleted)
{
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    QTest::mouseClick(utility->m_noAssociation->m_btnProfiles, Qt::LeftButton);
    EXPECT_EQ(current(utility), "Profiles");
    QTableWidget* profiles = utility->m_profiles->tblProfiles;
    ASSERT_EQ(profiles->rowCount(), 1);
    const QString defaultName = profiles->item(0, 0)->text();
    profiles->setCurrentCell(0, 0);
    QTest::mouseClick(utility->m_profiles->m_btnDelete, Qt::LeftButton);
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.front(), "Profiles: Cannot delete default profile.");
    EXPECT_EQ(profiles->rowCount(), 1);

    CPCWirelessClientCfg::setNameQuestion([](QWidget*, QString& name) {
        name = QStringLiteral("Office");
        return true;
    });
    QTest::mouseClick(utility->m_profiles->m_btnNew, Qt::LeftButton);
    CPCWirelessClientCfg::setNameQuestion(nullptr);
    EXPECT_EQ(current(utility), "ProfileEdit");
    runSeconds(2);
    QTableWidget* sites = utility->m_profileEdit->tblNetworks;
    ASSERT_EQ(sites->rowCount(), 1);
    sites->setCurrentCell(0, 0);
    QTest::mouseClick(utility->m_profileEdit->m_btnConnect, Qt::LeftButton);
    ASSERT_TRUE(utility->m_securedConnWEP->isVisible());
    QTest::keyClicks(utility->m_securedConnWEP->m_editKey, "0123456789");
    QTest::mouseClick(utility->m_securedConnWEP->m_btnConnect, Qt::LeftButton);
    EXPECT_TRUE(takeErrors().empty());
    ASSERT_NE(client()->findProfile("Office"), nullptr);
    EXPECT_EQ(client()->findProfile("Office")->ssid, "lab");
    EXPECT_EQ(client()->findProfile("Office")->wepKey, "0123456789");
    runSeconds(3);
    EXPECT_TRUE(client()->isAssociated());

    QTest::mouseClick(utility->m_association->m_btnProfiles, Qt::LeftButton);
    ASSERT_EQ(profiles->rowCount(), 2);
    int office = -1;
    for (int row = 0; row < profiles->rowCount(); ++row)
        if (profiles->item(row, 0)->text() == "Office")
            office = row;
    ASSERT_GE(office, 0);
    profiles->setCurrentCell(office, 0);
    QTest::mouseClick(utility->m_profiles->m_btnDelete, Qt::LeftButton);
    EXPECT_EQ(client()->findProfile("Office"), nullptr);
    ASSERT_EQ(profiles->rowCount(), 1);
    EXPECT_EQ(profiles->item(0, 0)->text(), defaultName);
}

// The wizard's advanced setup: the mode page takes the network name, the address page checks a static
// address, the WEP page the key; the confirm page shows them and Save stores the profile. A name sorting
// before "Default" makes the new profile the default one, which Delete refuses, while "Default" goes.
TEST_F(WirelessClientTest, TheWizardStoresAStaticWepProfileThatBecomesTheDefault)
{
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    QTest::mouseClick(utility->m_noAssociation->m_btnProfiles, Qt::LeftButton);
    CPCWirelessClientCfg::setNameQuestion([](QWidget*, QString& name) {
        name = QStringLiteral("Alpha");
        return true;
    });
    QTest::mouseClick(utility->m_profiles->m_btnNew, Qt::LeftButton);
    CPCWirelessClientCfg::setNameQuestion(nullptr);
    ASSERT_EQ(current(utility), "ProfileEdit");
    runSeconds(2);
    ASSERT_EQ(utility->m_profileEdit->tblNetworks->rowCount(), 1);
    utility->m_profileEdit->tblNetworks->setCurrentCell(0, 0);
    QTest::mouseClick(utility->m_profileEdit->m_btnAdvSetup, Qt::LeftButton);
    ASSERT_EQ(current(utility), "Mode");
    EXPECT_EQ(utility->m_mode->m_editNetworkName->text(), "lab");
    QTest::mouseClick(utility->m_mode->m_btnNext, Qt::LeftButton);
    ASSERT_EQ(current(utility), "NetworkSettings");

    CPCWirelessNetworkSettings* settings = utility->m_networkSettings;
    settings->radioStatic->click();
    settings->m_editIIP->setText("10.0.0");
    settings->m_editSubnet->setText("255.0.0.0");
    QTest::mouseClick(settings->m_btnNext, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> {
        "Please enter an IP address and Subnet Mask into the fields with format \"xxx.xxx.xxx.xxx\"." });
    EXPECT_EQ(current(utility), "NetworkSettings");
    settings->m_editIIP->setText("10.0.0.5");
    QTest::mouseClick(settings->m_btnNext, Qt::LeftButton);
    EXPECT_TRUE(takeErrors().empty());
    ASSERT_EQ(current(utility), "Security");

    utility->m_security->comboSecurity->setCurrentText("WEP");
    QTest::mouseClick(utility->m_security->m_btnNext, Qt::LeftButton);
    ASSERT_EQ(current(utility), "WEPSettings");
    utility->m_securityWEP->m_editKey->setText("12345");
    QTest::mouseClick(utility->m_securityWEP->m_btnNext, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> { "WEP Key must be 10 characters for 64-bit WEP." });
    utility->m_securityWEP->m_editKey->setText("0123456789");
    QTest::mouseClick(utility->m_securityWEP->m_btnNext, Qt::LeftButton);
    ASSERT_EQ(current(utility), "ConfirmSettings");
    EXPECT_EQ(utility->m_confirmSettings->lblNetworkName->text(), "lab");
    EXPECT_EQ(utility->m_confirmSettings->lblSecurity->text(), "WEP");
    EXPECT_EQ(utility->m_confirmSettings->lblIP->text(), "10.0.0.5");
    EXPECT_EQ(client()->findProfile("Alpha"), nullptr) << "nothing stored before Save";
    QTest::mouseClick(utility->m_confirmSettings->m_btnSave, Qt::LeftButton);
    EXPECT_EQ(current(utility), "ProfileSaved");
    EXPECT_EQ(utility->pendingProfile(), nullptr);
    const Wireless::CProfile* alpha = client()->findProfile("Alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->ssid, "lab");
    EXPECT_EQ(alpha->authenticationType, 1);
    EXPECT_EQ(alpha->wepKey, "0123456789");
    EXPECT_FALSE(alpha->dhcpEnabled);
    EXPECT_EQ(alpha->ipAddress, CIpAddress("10.0.0.5"));

    QTest::mouseClick(utility->m_profileSaved->m_btnProfiles, Qt::LeftButton);
    QTableWidget* profiles = utility->m_profiles->tblProfiles;
    ASSERT_EQ(profiles->rowCount(), 2);
    EXPECT_EQ(profiles->item(0, 0)->text(), "Alpha");
    profiles->setCurrentCell(0, 0);
    QTest::mouseClick(utility->m_profiles->m_btnDelete, Qt::LeftButton);
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.front(), "Profiles: Cannot delete default profile.");
    profiles->setCurrentCell(1, 0);
    QTest::mouseClick(utility->m_profiles->m_btnDelete, Qt::LeftButton);
    EXPECT_EQ(client()->findProfile("Default"), nullptr);
    ASSERT_EQ(profiles->rowCount(), 1);
}

// Names of the wizard outside Latin-1 are refused, not mangled.
TEST_F(WirelessClientTest, AProfileNameOutsideLatin1IsRefused)
{
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    QTest::mouseClick(utility->m_noAssociation->m_btnProfiles, Qt::LeftButton);
    CPCWirelessClientCfg::setNameQuestion([](QWidget*, QString& name) {
        name = QString::fromUtf8("\xE5\xAE\xB6");
        return true;
    });
    QTest::mouseClick(utility->m_profiles->m_btnNew, Qt::LeftButton);
    CPCWirelessClientCfg::setNameQuestion(nullptr);
    EXPECT_EQ(current(utility), "Profiles");
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.front(), "Profile: A profile name may hold only Latin-1 characters.");
    EXPECT_EQ(utility->pendingProfile(), nullptr);
}

TEST_F(WirelessClientTest, TheCloseSpotEndsTheUtility)
{
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    QTest::mouseClick(utility->m_noAssociation->m_btnClose, Qt::LeftButton);
    EXPECT_EQ(dialog->application(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A scan ending afterwards reaches no utility.
    runSeconds(2);
}

TEST_F(WirelessClientTest, PictureOfTheConnectPageIsNotBlank)
{
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    chooseLab(utility);
    QCoreApplication::processEvents();
    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(GuiKit::colourCount(shot, 2), 20);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_SCREENSHOT"));
}

} // namespace

} // namespace WirelessClientCases
