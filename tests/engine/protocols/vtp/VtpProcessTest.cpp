/*
 * Checks the VTP process on its own, built with null arguments and no process below it, so just
 * its settings, digest, revision counting and saved form are exercised. The setters feed the
 * revision, the digest and a change handler, and the tests follow these from one call to the next,
 * which makes the order of calls in each test significant.
 */
#include "engine/protocols/vtp/VtpProcess.h"

#include <QtCore/QCryptographicHash>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <stdexcept>

namespace VtpProcessCases {

namespace {

using namespace Vtp;

CMd5Digest md5(const QByteArray& data)
{
    // Computes the expected digest with Qt, independently of the process under test. The cast in
    // the loop turns a possibly negative char into its byte value, for example -1 into 255.
    const QByteArray hash = QCryptographicHash::hash(data, QCryptographicHash::Md5);
    CMd5Digest digest {};
    for (int i = 0; i < 16; ++i)
        digest[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(hash[i]);
    return digest;
}

TEST(VtpProcess, AFreshProcessHoldsTheDefaultsAndTheirDigest)
{
    CVtpProcess vtp(nullptr, nullptr);
    EXPECT_EQ(vtp.getDomainName(), "");
    EXPECT_EQ(vtp.getMode(), CVtpProcess::eServer);
    EXPECT_EQ(vtp.getVersion(), 1);
    EXPECT_EQ(vtp.getConfigRevision(), 0u);
    EXPECT_EQ(vtp.getUpdaterIp().toString(), "0.0.0.0");
    EXPECT_EQ(vtp.getUpdateTimestamp(), "0-0-00 00:00:00");
    // Pins the exact input of the hash for a fresh process: eight zero bytes followed by the
    // default timestamp. A change to this layout would make digests differ between switches with
    // equal settings.
    EXPECT_EQ(vtp.getDigest(), md5(QByteArray(8, '\0') + "0-0-00 00:00:00"));
    // Eight groups of five characters, each with room for 0x, two hex digits and a separator.
    EXPECT_EQ(vtp.getDigestText().size(), 8u * 5u);
    EXPECT_EQ(vtp.getDigestText().substr(0, 2), "0x");
    EXPECT_THROW(vtp.init(), std::runtime_error) << "no lower process";
}

TEST(VtpProcess, SettersChangeOnlyWhatChangesAndTheDomainResetsTheRevision)
{
    CVtpProcess vtp(nullptr, nullptr);
    int changes = 0;
    // Counts notifications. By the end they are: version 2, domain, client, server, version 1,
    // transparent and version 2 again, which makes 7. Unchanged and refused values add nothing.
    vtp.setChangeHandler([&changes] { ++changes; });
    ASSERT_TRUE(vtp.setVersion(2));
    EXPECT_EQ(vtp.getConfigRevision(), 1u);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(vtp.setVersion(2)) << "unchanged";
    vtp.setDomainName("LAB");
    EXPECT_EQ(vtp.getConfigRevision(), 0u) << "even in server mode";
    EXPECT_EQ(changes, 2);
    vtp.setDomainName("LAB");
    EXPECT_EQ(changes, 2);
    vtp.setMode(CVtpProcess::eClient);
    // A client takes its version from the server, so the call changes neither the version nor the
    // revision and does not notify.
    EXPECT_FALSE(vtp.setVersion(1)) << "refused in client mode";
    EXPECT_EQ(vtp.getVersion(), 2);
    EXPECT_EQ(vtp.getConfigRevision(), 0u);
    vtp.setMode(CVtpProcess::eServer);
    EXPECT_TRUE(vtp.setVersion(1));
    EXPECT_EQ(vtp.getConfigRevision(), 1u);
    // A transparent switch keeps revision 0 whatever its version.
    vtp.setMode(CVtpProcess::eTransparent);
    EXPECT_TRUE(vtp.setVersion(2));
    EXPECT_EQ(vtp.getConfigRevision(), 0u);
    EXPECT_EQ(changes, 7);
}

TEST(VtpProcess, EqualSettingsGiveEqualDigestsAndThePasswordCounts)
{
    CVtpProcess a(nullptr, nullptr);
    CVtpProcess b(nullptr, nullptr);
    a.setDomainName("LAB");
    b.setDomainName("LAB");
    a.setConfigRevision(4, false);
    b.setConfigRevision(4, false);
    EXPECT_EQ(a.getDigest(), b.getDigest());
    // This difference is what lets a receiver with another password reject a summary.
    b.setPassword("lantern");
    EXPECT_NE(a.getDigest(), b.getDigest());
}

TEST(VtpProcess, TheSavedFormReadsBackAndRefusesAModeOutOfRange)
{
    CVtpProcess vtp(nullptr, nullptr);
    vtp.setDomainName("LAB");
    vtp.setMode(CVtpProcess::eClient);
    vtp.setPassword("secret");
    vtp.setConfigRevision(7, false);
    QDomDocument doc;
    const QDomElement saved = vtp.serialize(doc);
    EXPECT_EQ(saved.tagName(), "VTP");
    EXPECT_EQ(saved.firstChildElement("MODE").text(), "1");

    CVtpProcess read(nullptr, nullptr);
    ASSERT_TRUE(read.deserialize(saved));
    EXPECT_EQ(read.getDomainName(), "LAB");
    EXPECT_EQ(read.getMode(), CVtpProcess::eClient);
    EXPECT_EQ(read.getPassword(), "secret");
    EXPECT_EQ(read.getConfigRevision(), 7u);
    EXPECT_EQ(read.getDigest(), vtp.getDigest());

    // An empty password element keeps the current password; a revision that is not a number reads as 0.
    QDomDocument other;
    other.setContent(QStringLiteral("<VTP><DOMAIN_NAME>LAB</DOMAIN_NAME><MODE>2</MODE><VERSION>2</VERSION>"
                                    "<PASSWORD/><CONFIG_REVISION>x</CONFIG_REVISION><UPDATER_IP>bad</UPDATER_IP>"
                                    "<UPDATE_TIMESTAMP>0-0-00 00:00:00</UPDATE_TIMESTAMP></VTP>"));
    ASSERT_TRUE(read.deserialize(other.documentElement()));
    EXPECT_EQ(read.getPassword(), "secret");
    EXPECT_EQ(read.getConfigRevision(), 0u);
    EXPECT_EQ(read.getMode(), CVtpProcess::eTransparent);
    EXPECT_EQ(read.getUpdaterIp().toString(), "0.0.0.0");

    QDomDocument bad;
    // 3 is the first value past the range. The domain stands before the mode, so the mode has to
    // be checked before any setting is stored, or OTHER would remain after the failure.
    bad.setContent(QStringLiteral("<VTP><DOMAIN_NAME>OTHER</DOMAIN_NAME><MODE>3</MODE></VTP>"));
    QString error;
    EXPECT_FALSE(read.deserialize(bad.documentElement(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read.getDomainName(), "LAB") << "nothing changed";
    EXPECT_EQ(read.getMode(), CVtpProcess::eTransparent);
}

TEST(VtpProcess, AResetRestoresTheDefaultsAndKeepsTheCounters)
{
    CVtpProcess vtp(nullptr, nullptr);
    vtp.setDomainName("LAB");
    vtp.setEventDebugging(true);
    vtp.getCounters().increment(0, 3);
    vtp.getCounters().increment(8, 1);
    vtp.reset();
    EXPECT_EQ(vtp.getDomainName(), "");
    EXPECT_FALSE(vtp.isEventDebugging());
    EXPECT_EQ(vtp.getCounters().get(0), 3u);
    // Comparing with a new process covers the values that enter the digest in one step.
    EXPECT_EQ(vtp.getDigest(), CVtpProcess(nullptr, nullptr).getDigest());
}

} // namespace

} // namespace VtpProcessCases
