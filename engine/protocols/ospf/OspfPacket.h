#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Pdu.h"
#include "engine/protocols/ospf/OspfLsaHeader.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ospf {

class COspfLSA;

// The common OSPF header. Packets travel as objects; the byte image is built
// only as the input of the message-digest authentication.
class COspfPacket : public Traffic::CPdu
{
public:
    static constexpr int kHeaderSize = 24;
    enum Type : std::uint8_t {
        kHello = 1,
        kDatabaseDescription = 2,
        kLinkStateRequest = 3,
        kLinkStateUpdate = 4,
        kLinkStateAck = 5
    };
    enum AuthType : std::uint16_t { kAuthNone = 0, kAuthSimple = 1, kAuthDigest = 2 };
    using Digest = std::array<std::uint8_t, 16>;

    COspfPacket() = default;
    COspfPacket(const COspfPacket&) = default;

    COspfPacket* clone() const override;
    int getSize() const override;
    virtual bool verifyDigest(const std::uint8_t* digest) const;
    virtual void getDigest(std::uint8_t* buffer) const;
    // MD5 over the packet image followed by the key's first 16 characters.
    virtual void computeDigest(const std::string& key);

    std::uint8_t getVersion() const { return m_version; }
    std::uint8_t getType() const { return m_type; }
    void setType(std::uint8_t type) { m_type = type; }
    std::uint16_t getPacketLength() const { return m_packetLength; }
    void setPacketLength(std::uint16_t length) { m_packetLength = length; }
    CIpAddress getRouterId() const { return m_routerId; }
    void setRouterId(const CIpAddress& id) { m_routerId = id; }
    CIpAddress getAreaId() const { return m_areaId; }
    void setAreaId(const CIpAddress& id) { m_areaId = id; }
    std::uint16_t getChecksum() const { return m_checksum; }
    std::uint16_t getAuthType() const { return m_authType; }
    void setAuthType(std::uint16_t type) { m_authType = type; }
    std::uint8_t getKeyId() const { return m_authData[2]; }
    const std::array<std::uint8_t, 8>& getAuthenticationBytes() const { return m_authData; }

    // The first 8 characters of the text, zero-padded.
    void setPassword(const std::string& text);
    // At most 8 characters, stopping at a zero byte; null clears all 8.
    void setAuthenticationBytes(const char* bytes);
    void setCryptoAuth(std::uint8_t keyId, std::uint32_t sequenceNumber);
    // Compares as text, up to the first zero byte, at most 8 bytes.
    bool isPasswordEqual(const std::string& text) const;
    bool isPasswordEqual(const std::uint8_t* bytes) const;

    void encodeHeader(std::uint8_t* buffer) const;

protected:
    // Writes the bytes after the 24-byte header; the buffer holds getSize() bytes.
    virtual void encodeBody(std::uint8_t* buffer) const;

private:
    Digest m_digest {};
    std::uint8_t m_version = 2;
    std::uint8_t m_type = kHello;
    std::uint16_t m_packetLength = 0;
    CIpAddress m_routerId;
    CIpAddress m_areaId;
    std::uint16_t m_checksum = 0; // never computed
    std::uint16_t m_authType = kAuthNone;
    std::array<std::uint8_t, 8> m_authData {};
};

class COspfHelloPacket : public COspfPacket
{
public:
    COspfHelloPacket() = default;
    COspfHelloPacket(const COspfHelloPacket&) = default;

    COspfHelloPacket* clone() const override;
    int getSize() const override;

    CIpAddress getNetworkMask() const { return m_networkMask; }
    void setNetworkMask(const CIpAddress& mask) { m_networkMask = mask; }
    std::uint16_t getHelloInterval() const { return m_helloInterval; }
    void setHelloInterval(std::uint16_t seconds) { m_helloInterval = seconds; }
    std::uint8_t getOptions() const { return m_options; }
    void setOptions(std::uint8_t options) { m_options = options; }
    std::uint8_t getRouterPriority() const { return m_priority; }
    void setRouterPriority(std::uint8_t priority) { m_priority = priority; }
    std::uint32_t getRouterDeadInterval() const { return m_deadInterval; }
    void setRouterDeadInterval(std::uint32_t seconds) { m_deadInterval = seconds; }
    CIpAddress getDesignatedRouter() const { return m_designatedRouter; }
    void setDesignatedRouter(const CIpAddress& address) { m_designatedRouter = address; }
    CIpAddress getBackupDesignatedRouter() const { return m_backupDesignatedRouter; }
    void setBackupDesignatedRouter(const CIpAddress& address) { m_backupDesignatedRouter = address; }
    int getNeighborCount() const { return static_cast<int>(m_neighbors.size()); }
    CIpAddress getNeighbor(int index) const { return m_neighbors[static_cast<std::size_t>(index)]; }
    // Appends the router ID unless the same value is already listed.
    void addNeighbor(const CIpAddress& routerId);

protected:
    void encodeBody(std::uint8_t* buffer) const override;

private:
    CIpAddress m_networkMask;
    std::uint16_t m_helloInterval = 10;
    std::uint8_t m_options = 0;
    std::uint8_t m_priority = 1;
    std::uint32_t m_deadInterval = 40; // only the low 16 bits are read
    CIpAddress m_designatedRouter;
    CIpAddress m_backupDesignatedRouter;
    std::vector<CIpAddress> m_neighbors;
};

class COspfDDPacket : public COspfPacket
{
public:
    COspfDDPacket();
    COspfDDPacket(const COspfDDPacket&) = default;

    COspfDDPacket* clone() const override;
    int getSize() const override;

    std::uint16_t getInterfaceMtu() const { return m_mtu; }
    void setInterfaceMtu(std::uint16_t mtu) { m_mtu = mtu; }
    std::uint8_t getOptions() const { return m_options; }
    void setOptions(std::uint8_t options) { m_options = options; }
    bool isInit() const { return m_init; }
    void setInit(bool on) { m_init = on; }
    bool isMaster() const { return m_master; }
    void setMaster(bool on) { m_master = on; }
    bool isMore() const { return m_more; }
    void setMore(bool on) { m_more = on; }
    std::uint32_t getSequenceNumber() const { return m_sequenceNumber; }
    void setSequenceNumber(std::uint32_t number) { m_sequenceNumber = number; }
    int getHeaderCount() const { return static_cast<int>(m_headers.size()); }
    COspfLSAHeader getHeader(int index) const { return m_headers[static_cast<std::size_t>(index)]; }
    void addHeader(const COspfLSAHeader& header) { m_headers.push_back(header); }

    // MTU, I, MS, M and sequence number equal; options and headers are not compared.
    bool isDuplicateOf(const COspfDDPacket& other) const;
    std::uint8_t getFlags() const; // I 4, M 2, MS 1

protected:
    void encodeBody(std::uint8_t* buffer) const override;

private:
    std::uint16_t m_mtu = 0;
    std::uint8_t m_options = 0;
    bool m_init = false;
    bool m_master = false;
    bool m_more = false;
    std::uint32_t m_sequenceNumber = 0;
    std::vector<COspfLSAHeader> m_headers;
};

class COspfLSRPacket : public COspfPacket
{
public:
    COspfLSRPacket();
    COspfLSRPacket(const COspfLSRPacket&) = default;

    COspfLSRPacket* clone() const override;
    int getSize() const override;

    int getRequestCount() const { return static_cast<int>(m_requests.size()); }
    COspfLSR getRequest(int index) const { return m_requests[static_cast<std::size_t>(index)]; }
    void addRequest(const COspfLSR& request) { m_requests.push_back(request); }

protected:
    void encodeBody(std::uint8_t* buffer) const override;

private:
    std::vector<COspfLSR> m_requests;
};

class COspfLSUPacket : public COspfPacket
{
public:
    COspfLSUPacket();
    // Copies share the LSAs: a packet's LSAs never change once added.
    COspfLSUPacket(const COspfLSUPacket& other);
    ~COspfLSUPacket() override;

    COspfLSUPacket* clone() const override;
    int getSize() const override;

    int getLsaCount() const { return static_cast<int>(lsas().size()); }
    const COspfLSA* getLsa(int index) const { return lsas()[static_cast<std::size_t>(index)].get(); }
    // Appends a clone of the LSA.
    void addLsa(const COspfLSA& lsa);
    // Appends a snapshot that other holders share and nobody changes.
    void addLsa(std::shared_ptr<const COspfLSA> lsa);

protected:
    void encodeBody(std::uint8_t* buffer) const override;

private:
    // An update and its list are made for every flood: both come from the small blocks.
    using CLsaList = std::vector<std::shared_ptr<const COspfLSA>,
        Util::CSmallAllocator<std::shared_ptr<const COspfLSA>>>;
    const CLsaList& lsas() const;
    CLsaList& ownLsas();

    // Shared between copies until one of them adds an LSA.
    std::shared_ptr<CLsaList> m_lsas;
};

class COspfLSAckPacket : public COspfPacket
{
public:
    COspfLSAckPacket();
    COspfLSAckPacket(const COspfLSAckPacket&) = default;

    COspfLSAckPacket* clone() const override;
    int getSize() const override;

    int getHeaderCount() const { return m_headers ? static_cast<int>(m_headers->size()) : 0; }
    COspfLSAHeader getHeader(int index) const { return m_headers->at(static_cast<std::size_t>(index)); }
    void addHeader(const COspfLSAHeader& header);
    void reserveHeaders(std::size_t count);

protected:
    void encodeBody(std::uint8_t* buffer) const override;

private:
    using CHeaderList = std::vector<COspfLSAHeader, Util::CSmallAllocator<COspfLSAHeader>>;
    CHeaderList& ownHeaders();

    // Shared between copies until one of them adds a header.
    std::shared_ptr<CHeaderList> m_headers;
};

} // namespace Ospf
