/*
 * Checks the trees by which DNS settings are compared with an answer, for the client on a PC and
 * for the server process on a server device. compare builds a tree from one side's settings,
 * compareWith marks its nodes On or Off against the other side, and populate writes values from a
 * tree back into the client. Marks are kept in the tree, so the tests change one side, compare
 * again and read the same nodes.
 */
#include "engine/devices/Pc.h"
#include "engine/devices/Server.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/dns/DnsServer.h"
#include "engine/protocols/dns/Startup.h"
#include "engine/protocols/transport/Startup.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/SimTime.h"

#include <gtest/gtest.h>

#include <memory>

namespace DnsCheckTreeCases {

namespace {

using namespace Dns;

CIpAddress ip(const char* text) { return CIpAddress(std::string(text)); }

// Passes a null node on as null, so a missing parent shows up as a missing child.
Activity::CTreeNode* child(Activity::CTreeNode* node, const char* key)
{
    return node ? node->findChild(QString::fromLatin1(key)) : nullptr;
}

// Holds two PCs, one for the user's settings and one for the answer's. Test needs its leading
// colons here, since inside a class derived from testing::Test the plain name means that base
// class.
class DnsCheckTree : public ::testing::Test
{
protected:
    // Runs once, before the first fixture and its PCs are built, so the process classes are
    // registered by the time a device is made.
    static void SetUpTestSuite()
    {
        Transport::registerProcessClasses();
        Dns::registerProcessClasses();
    }

    ::Test::CSimTime m_time;
    Device::CPc m_user { QStringLiteral("PC0") };
    Device::CPc m_answer { QStringLiteral("PC1") };
    // The clients belong to the PCs above, which must therefore be declared first. A failed cast
    // leaves null, which is why the tests assert both pointers before using them.
    CDnsClient* user = dynamic_cast<CDnsClient*>(m_user.getDnsClient());
    CDnsClient* answer = dynamic_cast<CDnsClient*>(m_answer.getDnsClient());
};

TEST_F(DnsCheckTree, TheClientTreeHoldsLookUpNameServerAndHosts)
{
    ASSERT_TRUE(user && answer);
    user->setServerAddress(ip("10.0.0.3"));
    // Two addresses under one name make one host node, not two.
    user->addHost("r2", ip("10.0.0.9"));
    user->addHost("r2", ip("10.0.0.10"));
    std::unique_ptr<Activity::CTreeNode> tree(user->compare());
    EXPECT_EQ(tree->getText(), "DNS");
    EXPECT_EQ(tree->getNodeClass(), 7);
    ASSERT_NE(child(tree.get(), "IP Domain Lookup"), nullptr);
    EXPECT_EQ(child(tree.get(), "IP Domain Lookup")->getNodeValue(), "1");
    EXPECT_EQ(child(tree.get(), "IP Name Server")->getNodeValue(), "10.0.0.3");
    Activity::CTreeNode* hosts = child(tree.get(), "IP\tHost Header");
    ASSERT_NE(hosts, nullptr);
    ASSERT_EQ(hosts->getChildCount(), 1);
    EXPECT_EQ(hosts->getChild(0)->getName(), "Host r2");

    // The answer's hosts in another order match; another name server does not.
    answer->addHost("r2", ip("10.0.0.10"));
    answer->addHost("r2", ip("10.0.0.9"));
    answer->setServerAddress(ip("10.0.0.4"));
    user->compareWith(tree.get(), answer);
    EXPECT_EQ(child(tree.get(), "IP Domain Lookup")->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(child(tree.get(), "IP Name Server")->getCheckType(), Activity::ECheckType::Off);
    EXPECT_EQ(hosts->getChild(0)->getCheckType(), Activity::ECheckType::On);
    // The answer now has .10 alone while the user has .9 and .10. One address in common is not
    // enough, and comparing again turns the earlier On into Off.
    answer->removeHostAddress("r2", ip("10.0.0.9"));
    user->compareWith(tree.get(), answer);
    EXPECT_EQ(hosts->getChild(0)->getCheckType(), Activity::ECheckType::Off);
}

TEST_F(DnsCheckTree, PopulatingSetsLookUpAndNameServerOnly)
{
    ASSERT_TRUE(user && answer);
    answer->setDomainLookup(false);
    answer->setServerAddress(ip("10.0.0.3"));
    answer->addHost("r2", ip("10.0.0.9"));
    std::unique_ptr<Activity::CTreeNode> tree(answer->compare());
    // Outside an activity nothing resolves: populating changes nothing.
    user->populate(tree.get());
    EXPECT_TRUE(user->isDomainLookupEnabled());
    EXPECT_FALSE(user->getServerAddress().isValid());

    // Inside one, the values given set look-up and the name server; the host table stays as it is.
    const ::Test::CFakeActivity activity;
    child(tree.get(), "IP Domain Lookup")->setVariableName(QStringLiteral("0"));
    child(tree.get(), "IP Name Server")->setVariableName(QStringLiteral("10.0.0.7"));
    child(tree.get(), "IP\tHost Header")->setVariableName(QStringLiteral("r9"));
    user->populate(tree.get());
    EXPECT_FALSE(user->isDomainLookupEnabled());
    EXPECT_EQ(user->getServerAddress(), ip("10.0.0.7"));
    EXPECT_EQ(user->getHostCount(), 0);
    // A value in the tree is what the user's setting must match.
    user->compareWith(tree.get(), answer);
    EXPECT_EQ(child(tree.get(), "IP Name Server")->getCheckType(), Activity::ECheckType::On);
    user->setServerAddress(ip("10.0.0.3"));
    user->compareWith(tree.get(), answer);
    EXPECT_EQ(child(tree.get(), "IP Name Server")->getCheckType(), Activity::ECheckType::Off);
}

TEST_F(DnsCheckTree, TheServerTreeHoldsItsSwitchAndRecordNames)
{
    Device::CServer mine { QStringLiteral("Server0") };
    Device::CServer theirs { QStringLiteral("Server1") };
    auto* server = dynamic_cast<CDnsServerProcess*>(mine.getDnsServer());
    auto* other = dynamic_cast<CDnsServerProcess*>(theirs.getDnsServer());
    ASSERT_TRUE(server && other);
    server->addRecord("web.lab", ip("10.0.0.3"));
    std::unique_ptr<Activity::CTreeNode> tree(server->compare());
    EXPECT_EQ(tree->getName(), "DNS Server");
    // The expected text is taken from the server's state, so the test does not depend on whether
    // the service starts switched on.
    EXPECT_EQ(child(tree.get(), "DNS Enable")->getNodeValue(), server->isEnabled() ? "1" : "0");
    Activity::CTreeNode* names = child(tree.get(), "Domain Names");
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->getChildCount(), 1);
    EXPECT_EQ(names->getChild(0)->getName(), "web.lab");

    // The other server has no records yet, so the name is marked Off until the same record is
    // added there.
    server->compareWith(tree.get(), other);
    EXPECT_EQ(names->getChild(0)->getCheckType(), Activity::ECheckType::Off);
    other->addRecord("web.lab", ip("10.0.0.3"));
    server->compareWith(tree.get(), other);
    EXPECT_EQ(names->getChild(0)->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(child(tree.get(), "DNS Enable")->getCheckType(), Activity::ECheckType::On);

    // The server device's own tree carries the subtree, and compares it through the service.
    std::unique_ptr<Activity::CTreeNode> device(mine.compare());
    EXPECT_NE(device->findChild(QStringLiteral("DNS")), nullptr);
}

} // namespace

} // namespace DnsCheckTreeCases
