/*
 * Writes networks to XML elements, reads them back and checks that devices, cables, icons and
 * places survive, and that bad input stops the read with an exact message. A fake catalogue
 * creates the devices, and a fake workspace supplies the view data on writing and records it on
 * reading. The fixture's build makes the standard network, and its read sends the same text
 * through one of three readers, chosen by two flags: a DOM tree, a stream, or one pass with the
 * views given out afterwards. The fixture's workspace and error text are shared by all reads
 * within a test, so tests that loop reset what they check.
 */
#include "engine/core/XmlInput.h"
#include "engine/core/XmlStream.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/NetworkViews.h"
#include "engine/devices/NetworkWorkspace.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "tests/engine/devices/FakeCatalogue.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace NetworkElementCases {

namespace {

using ::Test::CFakeCatalogue;
using ::Test::xmlText;

// The views of a document: the icon is the device's name in an attribute of LOGICAL, the physical places are
// a fixed set of paths. Records what the reader asks of it.
class CFakeWorkspace : public CNetworkWorkspace
{
public:
    // Writes LOGICAL before PHYSICAL, the order the reader insists on. PHYSICAL is written even
    // for a device without a place, and is then empty.
    QDomElement createWorkspaceElement(QDomDocument& doc, Device::CDevice* device) override
    {
        QDomElement workspace = doc.createElement("WORKSPACE");
        QDomElement logical = doc.createElement("LOGICAL");
        logical.setAttribute("icon", device->getName());
        workspace.appendChild(logical);
        QDomElement physical = doc.createElement("PHYSICAL");
        physical.setAttribute("translate", "true");
        if (places.count(device->getName()))
            physical.appendChild(doc.createTextNode(places[device->getName()]));
        workspace.appendChild(physical);
        return workspace;
    }
    // The icon text "broken" stands for an icon that cannot be read, which lets a test cause this
    // failure just by editing the XML.
    bool deserializeDeviceItem(const QDomElement& logical, Device::CDevice* device) override
    {
        if (logical.attribute("icon") == "broken")
            return false;
        icons[device] = logical.attribute("icon");
        return true;
    }
    // A path outside knownPaths is refused and nothing is recorded, so the reader has to turn the
    // false into its own error.
    bool placeDevice(const QString& path, Device::CDevice* device) override
    {
        if (!knownPaths.count(path))
            return false;
        placed[device] = path;
        return true;
    }
    // Counts every call, even for a device that has no icon or place recorded; erasing a missing
    // key does nothing. The bad-input test compares this count.
    void forgetDevice(Device::CDevice* device) override
    {
        icons.erase(device);
        placed.erase(device);
        ++forgotten;
    }
    void connection(Link::CCable* cable) override { drawn.push_back(cable); }
    int getSelectedItemCount() const override { return selected; }

    // Keyed by name, because it is filled in for writing and must fit any device of that name. The
    // two maps of what was read are keyed by pointer, which tells a device read back from its
    // original of the same name.
    std::map<QString, QString> places; // device name -> path written
    std::set<QString> knownPaths { "Intercity/Home City/Corporate Office/Main Wiring Closet" };
    std::map<Device::CDevice*, QString> icons;
    std::map<Device::CDevice*, QString> placed;
    // Holds one entry for each call, not for each cable, so a cable drawn twice is noticed.
    std::vector<Link::CCable*> drawn;
    int forgotten = 0;
    int selected = 0;
};

const QString kCloset = "Intercity/Home City/Corporate Office/Main Wiring Closet";

class NetworkElement : public ::testing::Test
{
protected:
    // The network takes the device; the returned pointer is only for the caller to go on working
    // with, and is valid as long as the network keeps the device.
    Device::CDevice* add(CNetwork& network, int type, const char* model, const char* name)
    {
        Device::CDevice* device = catalogue.createDevice(type, model);
        device->setName(name);
        network.addDevice(device);
        return device;
    }

    // Two PCs joined by a straight-through cable, and a router with a serial cable to nowhere.
    void build(CNetwork& network)
    {
        // The order of adding fixes the numbers used in the XML and in the messages: PC0 is 0, PC1
        // is 1 and Gateway is 2. The tests rely on them.
        Device::CDevice* pc0 = add(network, Device::ePc, "PC-CX", "PC0");
        Device::CDevice* pc1 = add(network, Device::ePc, "PC-CX", "PC1");
        auto* cable = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
        // A failed ASSERT leaves only this function and not the calling test, which would go on
        // with an incomplete network.
        ASSERT_TRUE(cable->connectPorts(pc0->getPort("FastEthernet0"), pc1->getPort("FastEthernet0")));
        network.addLink(cable);
        add(network, Device::eRouter, "Router-CX", "Gateway")->setDescription("edge");
        // Only PC1 gets a place, so the one network covers both a filled and an empty PHYSICAL.
        workspace.places["PC1"] = kCloset;
    }

    // As a tree, or (`streamed`) from a stream that builds one device at a time, or (`onePass`) as a network
    // file is read: in one pass, the icons and places given after it.
    bool read(CNetwork& network, const QString& xml)
    {
        // The error text is a member and would otherwise still hold the message of an earlier
        // read.
        error.clear();
        // If both flags are set, the one pass wins.
        if (streamed || onePass) {
            const QByteArray text = xml.toUtf8();
            Util::CXmlStream stream(text, piece);
            // A file's own bound lies above the network's.
            stream.setMaxNesting(1000);
            // Moves to the root element, so that the network starts from the same point as in the
            // tree branch, which passes the root element itself.
            stream.nextChild();
            if (!onePass)
                return network.deserialize(stream, &workspace, &error);
            // The read only collects icons and places here, and placeViews gives them to the
            // workspace afterwards. If the read fails, placeViews is not called, so the message
            // stays that of the read and the workspace gets no icons.
            CNetworkViews views;
            return network.deserialize(stream, &workspace, views, &error)
                && network.placeViews(views, &workspace, &error);
        }
        QDomDocument doc;
        const QDomElement element = ::Test::parseElement(doc, xml);
        return network.deserialize(element, &workspace, &error);
    }

    ::Test::CSimTime time;
    // Tests hold their networks as local variables, so the catalogue and the workspace outlive
    // every network that uses them.
    CFakeCatalogue catalogue;
    CFakeWorkspace workspace;
    QString error;
    bool streamed = false;
    bool onePass = false;
    qsizetype piece = 64 * 1024; // of the text handed to the stream's reader at a time
};

TEST_F(NetworkElement, AnEmptyNetworkHasEmptyDevicesAndLinks)
{
    CNetwork network;
    QDomDocument doc;
    const QDomElement element = network.serialize(doc, &workspace);
    // Both lists are written even when they have no entries.
    EXPECT_EQ(xmlText(element), "<NETWORK>\n <DEVICES>\n <LINKS>\n");
    CNetwork back;
    EXPECT_TRUE(back.deserialize(element, &workspace, &error)) << error.toStdString();
    EXPECT_EQ(back.getNumberOfDevices(), 0u);
    EXPECT_EQ(back.getNumberOfLinks(), 0u);
}

TEST_F(NetworkElement, DevicesAndCablesComeBackWithTheirIconsAndPlaces)
{
    CNetwork network;
    build(network);
    QDomDocument doc;
    const QDomElement element = network.serialize(doc, &workspace);
    const QDomElement devices = element.firstChildElement("DEVICES");
    EXPECT_EQ(devices.elementsByTagName("DEVICE").count(), 3);
    const QDomElement link = element.firstChildElement("LINKS").firstChildElement("LINK");
    EXPECT_EQ(link.firstChildElement("TYPE").text(), "eCopper");
    // A cable names its ends by device number, and PC1 is device 1.
    EXPECT_EQ(link.firstChildElement("CABLE").firstChildElement("TO").text(), "1");
    // Writing also stores each device's number in the device itself.
    EXPECT_EQ(network.getDeviceByIndex(2)->getSaveOrder(), 2);

    CNetwork back;
    ASSERT_TRUE(back.deserialize(element, &workspace, &error)) << error.toStdString();
    QDomDocument again;
    // Comparing the complete text covers everything that is written; the checks that follow look
    // at the objects and the workspace, which the text alone does not show.
    EXPECT_EQ(xmlText(back.serialize(again, &workspace)), xmlText(element));

    ASSERT_EQ(back.getNumberOfDevices(), 3u);
    ASSERT_EQ(back.getNumberOfLinks(), 1u);
    Device::CDevice* pc0 = back.getDeviceByIndex(0);
    Device::CDevice* pc1 = back.getDeviceByIndex(1);
    Device::CDevice* gateway = back.getDeviceByIndex(2);
    EXPECT_EQ(pc0->getName(), "PC0");
    EXPECT_EQ(pc1->getName(), "PC1");
    EXPECT_EQ(gateway->getName(), "Gateway");
    EXPECT_EQ(gateway->getDescription(), "edge");
    auto* cable = dynamic_cast<Link::CCopper*>(back.getLinkAt(0));
    ASSERT_TRUE(cable);
    EXPECT_TRUE(cable->isStraightThrough());
    EXPECT_EQ(cable->getFromPort(), pc0->getPort("FastEthernet0"));
    EXPECT_EQ(cable->getToPort(), pc1->getPort("FastEthernet0"));
    EXPECT_EQ(workspace.icons[pc0], "PC0");
    EXPECT_EQ(workspace.icons[gateway], "Gateway");
    // PC1 was placed in the closet; the others have an empty PHYSICAL and stay in the logical view only.
    EXPECT_EQ(workspace.placed.count(pc0), 0u);
    EXPECT_EQ(workspace.placed[pc1], kCloset);
    EXPECT_EQ(std::count(workspace.drawn.begin(), workspace.drawn.end(), cable), 1);
    EXPECT_EQ(catalogue.created.back(), "Router-CX");
}

TEST_F(NetworkElement, AStreamedNetworkComesBackAsTheTreeReadsIt)
{
    CNetwork network;
    build(network);
    QDomDocument doc;
    QDomElement element = network.serialize(doc, &workspace);
    // A comment and a description around the lists, as a file may hold them.
    element.insertBefore(doc.createComment(QStringLiteral("saved")), element.firstChild());
    QDomElement description = doc.createElement(QStringLiteral("DESCRIPTION"));
    description.appendChild(doc.createTextNode(QStringLiteral("lab")));
    element.appendChild(description);
    QDomDocument file;
    // The element belongs to another document, so a copy is imported. Printing with an indent of 1
    // then adds line breaks and spaces between the elements, which the stream reader has to pass
    // over.
    file.appendChild(file.importNode(element, true));
    const QByteArray text = file.toByteArray(1);

    // Pieces of 16 are shorter than many of the tags, so names and attributes are split between
    // two pieces.
    piece = 16;
    for (const bool pass : { false, true }) {
        SCOPED_TRACE(pass ? "one pass" : "streamed");
        streamed = !pass;
        onePass = pass;
        // Otherwise the cable drawn in the first round would still be in the list, and the
        // comparison with exactly one cable would fail in the second.
        workspace.drawn.clear();
        CNetwork back;
        ASSERT_TRUE(read(back, QString::fromUtf8(text))) << error.toStdString();
        ASSERT_EQ(back.getNumberOfDevices(), 3u);
        ASSERT_EQ(back.getNumberOfLinks(), 1u);
        EXPECT_EQ(back.getDeviceByIndex(2)->getDescription(), "edge");
        EXPECT_EQ(workspace.icons[back.getDeviceByIndex(0)], "PC0");
        EXPECT_EQ(workspace.placed[back.getDeviceByIndex(1)], kCloset);
        EXPECT_EQ(workspace.drawn, std::vector<Link::CCable*> { dynamic_cast<Link::CCable*>(back.getLinkAt(0)) });
        QDomDocument again;
        QDomDocument first;
        // The original is written afresh, because the element above now also holds the added
        // comment and description.
        EXPECT_EQ(xmlText(back.serialize(again, &workspace)), xmlText(network.serialize(first, &workspace)));
    }
}

TEST_F(NetworkElement, WithoutLinksTheSelectionCountsTheDevices)
{
    CNetwork network;
    build(network);
    // Values outside the range are limited to it: with three devices, 9 writes three of them and
    // -1 writes none.
    for (const int selected : { 0, 2, 3, 9, -1 }) {
        SCOPED_TRACE(selected);
        workspace.selected = selected;
        QDomDocument doc;
        const QDomElement element = network.serializeWithoutLinks(doc, &workspace);
        EXPECT_TRUE(element.firstChildElement("LINKS").isNull());
        EXPECT_EQ(element.firstChildElement("DEVICES").childNodes().count(), std::clamp(selected, 0, 3));
    }
}

TEST_F(NetworkElement, ACableThatCouldNotBeReadBackIsNotWritten)
{
    CNetwork network;
    build(network);
    // A serial cable with one free end, and one to a device of another network.
    CNetwork other;
    Device::CDevice* stranger = add(other, Device::eRouter, "Router-CX", "Stranger");
    auto* halfAttached = new Link::CSerial(0);
    // The serial cable has a from port but no to port, so there is no second device number to
    // write.
    ASSERT_TRUE(halfAttached->setFromPort(network.getDeviceByIndex(2)->getPort("Serial0/0")));
    network.addLink(halfAttached);
    auto* toStranger = new Link::CSerial(0);
    ASSERT_TRUE(toStranger->connectPorts(
        network.getDeviceByIndex(2)->getPort("Serial0/1"), stranger->getPort("Serial0/0")));
    network.addLink(toStranger);

    QDomDocument doc;
    const QDomElement element = network.serialize(doc, &workspace);
    // Of three links only the copper cable between the PCs is left, as both of its ends are
    // devices of this network.
    EXPECT_EQ(element.firstChildElement("LINKS").childNodes().count(), 1);
    CNetwork back;
    EXPECT_TRUE(back.deserialize(element, &workspace, &error)) << error.toStdString();
    // Locals are destroyed in reverse order, so `other` goes before `network`, which would still
    // be holding the cable at that point.
    network.removeLink(toStranger); // before `other` deletes its end
}

TEST_F(NetworkElement, AWirelessMediumIsNotWritten)
{
    ::Test::CFakeMedium medium;
    CNetwork network;
    add(network, Device::ePc, "PC-CX", "Laptop");
    network.addLink(&medium);
    QDomDocument doc;
    const QDomElement element = network.serialize(doc, &workspace);
    // The list element must be there but empty: the medium is left out, not the whole list.
    ASSERT_FALSE(element.firstChildElement("LINKS").isNull());
    EXPECT_FALSE(element.firstChildElement("LINKS").hasChildNodes());
    // The medium is a local object and not one made with new, so it is taken out before the
    // network is destroyed.
    network.removeLink(&medium);
}

TEST_F(NetworkElement, WithoutAWorkspaceTheViewsAreEmpty)
{
    CNetwork network;
    build(network);
    QDomDocument doc;
    const QDomElement element = network.serialize(doc, nullptr);
    // WORKSPACE is the last part of a DEVICE, after ENGINE. It is written in full form even
    // without a workspace, since the reader does not accept a DEVICE that lacks it.
    const QDomElement views
        = element.firstChildElement("DEVICES").firstChildElement("DEVICE").lastChildElement();
    EXPECT_EQ(xmlText(views), "<WORKSPACE>\n <LOGICAL>\n <PHYSICAL translate=\"true\">\n");
    CNetwork back;
    ASSERT_TRUE(back.deserialize(element, nullptr, &error)) << error.toStdString();
    EXPECT_EQ(back.getNumberOfDevices(), 3u);
    EXPECT_EQ(back.getNumberOfLinks(), 1u);
}

TEST_F(NetworkElement, AMissingLinksElementMeansNoCables)
{
    CNetwork network;
    build(network);
    // Selects all three devices, since the form without links writes only as many as are selected.
    workspace.selected = 3;
    QDomDocument doc;
    CNetwork back;
    // LINKS may be absent, but nothing else may stand in its place; the bad-input table has a row
    // for that.
    ASSERT_TRUE(back.deserialize(network.serializeWithoutLinks(doc, &workspace), &workspace, &error))
        << error.toStdString();
    EXPECT_EQ(back.getNumberOfDevices(), 3u);
    EXPECT_EQ(back.getNumberOfLinks(), 0u);
}

// A row of the bad-input table: the saved network text is edited, and the read must fail with the message,
// keeping the devices and cables read before the failure and deleting the one that failed.
struct CBadNetwork
{
    const char* name;
    std::function<void(QString&)> edit;
    const char* message;
    // Devices are read in order, so a failure in device 2 keeps two devices, and a failure in the
    // links keeps all three.
    unsigned int devicesKept;
    unsigned int linksKept = 0;
    // How often the workspace is told to forget a device. It is 1 in the rows where a device fails
    // at its icon, its place or the rest of its ENGINE, and 0 where the read stops earlier or
    // outside a device.
    int forgotten = 0;
};

TEST_F(NetworkElement, BadInputFailsWithAMessageAndKeepsWhatWasReadBefore)
{
    CNetwork network;
    build(network);
    QDomDocument saved;
    saved.appendChild(network.serialize(saved, &workspace));
    // An indent of -1 writes no line breaks or spaces between elements. The patterns below span
    // several tags, such as <LINK><TYPE>, and would not be found in indented text.
    const QString good = saved.toString(-1);
    // Changes only the first occurrence. The check that the pattern is present keeps a row from
    // running on unedited text once the saved format changes.
    auto replace = [](const char* from, const char* to) {
        return [from, to](QString& xml) {
            ASSERT_TRUE(xml.contains(from)) << from;
            xml.replace(xml.indexOf(from), static_cast<int>(strlen(from)), to);
        };
    };
    // Renames the n-th element of the tag (counted from 0), keeping the text well-formed.
    auto rename = [](const char* tag, int n, const char* to) {
        return [tag, n, to](QString& xml) {
            const QString open = QStringLiteral("<%1").arg(tag);
            int at = -1;
            for (int i = 0; i <= n; ++i) {
                // Skips tags that merely begin with the name: a search for LINK finds <LINKS
                // first, sees the letter S behind the match and goes on. If nothing is left,
                // indexOf gives -1, which ends the loop and fails the assertion.
                do
                    at = xml.indexOf(open, at + 1);
                while (at >= 0 && xml[at + open.size()].isLetter());
                ASSERT_GE(at, 0) << tag;
            }
            const int end = xml.indexOf(QLatin1Char('>'), at);
            // An element written as <X/> has no closing tag to rename. This is looked up before
            // the name is replaced, because a name of another length shifts the end position.
            const bool empty = xml[end - 1] == QLatin1Char('/');
            xml.replace(at + 1, static_cast<int>(strlen(tag)), to);
            if (!empty) {
                const QString close = QStringLiteral("</%1>").arg(tag);
                // Takes the first closing tag after the opening one, which is the right one only
                // for elements that do not contain another of the same name.
                xml.replace(xml.indexOf(close, at), close.size(), QStringLiteral("</%1>").arg(to));
            }
        };
    };
    // Devices and links are numbered from 0 in the messages, but children from 1: a stranger
    // before device 2 is child 3. For a cable, 3 is the first number out of range with three
    // devices. A message gives the device's name only once it is known, so the row without TYPE
    // says just DEVICE 1. Truncated text gives the tree reader no root element at all, hence the
    // empty name at the end of its message.
    const CBadNetwork rows[] = {
        { "lower-case type", replace(">Router</TYPE>", ">router</TYPE>"),
            "DEVICE 2 (\"Gateway\"): Unknown Device \"router\".", 2 },
        { "unknown model", replace("model=\"Router-CX\"", "model=\"Router-9\""),
            "DEVICE 2 (\"Gateway\"): There is no model \"Router-9\" of type Router.", 2 },
        { "model of another type", replace("model=\"Router-CX\"", "model=\"Misfit\""),
            "DEVICE 2 (\"Gateway\"): The model \"Misfit\" is no Router.", 2 },
        { "device that throws while it is built", replace("model=\"Router-CX\"", "model=\"Thrower\""),
            "A process of the same type already  added to device.", 2 },
        { "icon that cannot be read", replace("icon=\"Gateway\"", "icon=\"broken\""),
            "DEVICE 2 (\"Gateway\"): The device's icon could not be read.", 2, 0, 1 },
        { "device element that cannot be read",
            replace("<POWER>false</POWER><DESCRIPTION>edge", "<DESCRIPTION>edge"),
            "DEVICE 2 (\"Gateway\"): ENGINE element: child 3 should be POWER, not DESCRIPTION.", 2, 0, 1 },
        { "unknown physical place", replace(">Intercity/Home City", ">Nowhere/Home City"),
            "DEVICE 1 (\"PC1\"): There is no place \"Nowhere/Home City/Corporate Office/Main Wiring Closet\" in the "
            "physical "
            "view.",
            1, 0, 1 },
        { "no workspace part", rename("WORKSPACE", 0, "X"),
            "DEVICE 0 (\"PC0\"): DEVICE element: child 2 should be WORKSPACE, not X.", 0 },
        { "no icon", replace("<LOGICAL icon=\"PC0\"/>", ""),
            "DEVICE 0 (\"PC0\"): WORKSPACE element: child 1 should be LOGICAL, not PHYSICAL.", 0 },
        { "no physical part", rename("PHYSICAL", 1, "P"),
            "DEVICE 1 (\"PC1\"): WORKSPACE element: child 2 should be PHYSICAL, not P.", 1 },
        { "engine first child not TYPE",
            replace("<TYPE model=\"PC-CX\">Pc</TYPE><NAME translate=\"true\">PC1",
                "<NAME translate=\"true\">PC1"),
            "DEVICE 1: ENGINE element: child 1 should be TYPE, not NAME.", 1 },
        { "stranger among the devices",
            replace("<DEVICE><ENGINE><TYPE model=\"Router-CX\">",
                "<HOST/><DEVICE><ENGINE><TYPE model=\"Router-CX\">"),
            "DEVICES element: child 3 should be DEVICE, not HOST.", 2 },
        { "wireless medium", replace("<LINK><TYPE>eCopper</TYPE>", "<LINK><TYPE>eOmnidirectional</TYPE>"),
            "LINK 0: Unknown type of link: eOmnidirectional", 3 },
        { "link without cable", rename("CABLE", 0, "WIRE"),
            "LINK 0: LINK element: child 2 should be CABLE, not WIRE.", 3 },
        { "cable that cannot be read", replace("<TO>1</TO>", "<TO>-1</TO>"),
            "LINK 0: CABLE element: TO \"-1\" is no device number.", 3 },
        { "cable to a device beyond the list", replace("<TO>1</TO>", "<TO>3</TO>"),
            "LINK 0: CABLE element: TO names device 3, but the network has 3 devices.", 3 },
        { "links before devices", replace("<NETWORK><DEVICES>", "<NETWORK><LINKS/><DEVICES>"),
            "NETWORK element: child 1 should be DEVICES, not LINKS.", 0 },
        { "something else after the devices", rename("LINKS", 0, "CABLES"),
            "NETWORK element: child 2 should be LINKS, not CABLES.", 0 },
        { "no devices", rename("DEVICES", 0, "STUFF"),
            "NETWORK element: child 1 should be DEVICES, not STUFF.", 0 },
        { "not a network", rename("NETWORK", 0, "NETWORKS"), "A NETWORK element was expected, not NETWORKS.",
            0 },
        { "truncated text", [](QString& xml) { xml.truncate(xml.size() / 2); },
            "A NETWORK element was expected, not .", 0 },
    };
    // The tree, the stream and the one pass of a file; the one pass gives the same message and keeps nothing.
    for (const int mode : { 0, 1, 2 })
    for (const CBadNetwork& row : rows) {
        SCOPED_TRACE(std::string(row.name) + (mode == 1 ? ", streamed" : mode == 2 ? ", one pass" : ""));
        streamed = mode == 1;
        onePass = mode == 2;
        QString xml = good;
        // Each row edits its own copy of the good text, so edits do not add up from row to row.
        row.edit(xml);
        // A file's text is checked whole before it is streamed.
        if (mode > 0 && !Util::scanXmlDocument(xml.toUtf8())) {
            // The truncated row is the only one allowed to be malformed. An edit that broke the
            // XML by mistake would otherwise be skipped here without notice.
            EXPECT_STREQ(row.name, "truncated text");
            continue;
        }
        // The workspace serves all rows and modes, so what the previous read left has to go before
        // the counts are compared.
        workspace.forgotten = 0;
        workspace.icons.clear();
        CNetwork back;
        EXPECT_FALSE(read(back, xml));
        EXPECT_EQ(error.toStdString(), row.message);
        // The tree and the stream keep the devices finished before the failure, while the one pass
        // leaves the network empty.
        EXPECT_EQ(back.getNumberOfDevices(), onePass ? 0u : row.devicesKept);
        EXPECT_EQ(back.getNumberOfLinks(), onePass ? 0u : row.linksKept);
        if (!onePass) {
            EXPECT_EQ(workspace.forgotten, row.forgotten);
        }
        // Only devices of the network keep an icon.
        EXPECT_EQ(workspace.icons.size(), onePass ? 0u : row.devicesKept);
    }
}

TEST_F(NetworkElement, DeepNestingIsRefusedBeforeAnythingIsRead)
{
    QString deep = "x";
    // 200 levels lie between the two bounds: above the network's 67, and below the 1000 that read
    // sets on the stream, so the refusal has to come from the network.
    for (int i = 0; i < 200; ++i)
        deep = "<L>" + deep + "</L>";
    for (const int mode : { 0, 1, 2 }) {
        SCOPED_TRACE(mode);
        streamed = mode == 1;
        onePass = mode == 2;
        CNetwork network;
        EXPECT_FALSE(read(network,
            "<NETWORK><DEVICES><DEVICE><ENGINE><TYPE model=\"PC-CX\">Pc</TYPE></ENGINE><WORKSPACE><LOGICAL>"
                + deep + "</LOGICAL><PHYSICAL/></WORKSPACE></DEVICE></DEVICES></NETWORK>"));
        EXPECT_EQ(error, "NETWORK element: elements nest deeper than 67 levels.");
        // The TYPE stands before the deep part in the text, yet no device may have been created.
        // The depth must therefore be checked before the device is built, in the streaming modes
        // too.
        EXPECT_TRUE(catalogue.created.empty());
    }
}

TEST_F(NetworkElement, OnlyAnEmptyNetworkIsReadInto)
{
    CNetwork network;
    build(network);
    QDomDocument doc;
    const QDomElement element = network.serialize(doc, &workspace);
    // The input itself is good, so only the devices already present can be the reason for the
    // refusal. They must all still be there afterwards.
    EXPECT_FALSE(network.deserialize(element, &workspace, &error));
    EXPECT_EQ(error, "A network is read only into an empty network.");
    EXPECT_EQ(network.getNumberOfDevices(), 3u);
}

} // namespace

} // namespace NetworkElementCases
