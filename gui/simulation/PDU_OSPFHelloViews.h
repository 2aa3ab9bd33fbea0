#pragma once

#include "gui/simulation/PDU_OSPFPacketForms.h"
#include "gui/simulation/PDU_OSPF_NeighborForm.h"
#include "gui/simulation/PDU_STPBPDUForm.h"

namespace Ospf {
class COspfHelloPacket;
class COspfLSRPacket;
class COspfLSR;
class COspfLSUPacket;
} // namespace Ospf
namespace Stp {
class CStpFrame;
}

// The OSPF hello, request and update views, a hello's neighbours, a request's entries and the BPDU view.
// Each names itself when given no name.
class CPDU_OSPFHello : public CBasePDU_OSPFHELLO
{
    Q_OBJECT
public:
    CPDU_OSPFHello(QWidget* parent, const Ospf::COspfHelloPacket* packet, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

class CPDU_OSPF_Neighbor : public CBasePDU_OSPF_Neighbor
{
    Q_OBJECT
public:
    // The index is below the hello's neighbour count.
    CPDU_OSPF_Neighbor(QWidget* parent, const Ospf::COspfHelloPacket* packet, int index,
        const char* name = nullptr, Qt::WindowFlags flags = {});
};

class CPDU_OSPF_LinkStateRequest : public CBasePDU_OSPFLinkStRequest
{
    Q_OBJECT
public:
    CPDU_OSPF_LinkStateRequest(QWidget* parent, const Ospf::COspfLSRPacket* packet,
        const char* name = nullptr, Qt::WindowFlags flags = {});
};

class CPDU_OSPFRqstHeader : public CBasePDU_OSPFRequestHeader
{
    Q_OBJECT
public:
    CPDU_OSPFRqstHeader(QWidget* parent, const Ospf::COspfLSR* request, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

class CPDU_OSPFLinkState_Update : public CBasePDU_OSPFLinkState_Update
{
    Q_OBJECT
public:
    CPDU_OSPFLinkState_Update(QWidget* parent, const Ospf::COspfLSUPacket* packet, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

class CPDU_STPBPDU : public CBasePDU_STPBPDU
{
    Q_OBJECT
public:
    CPDU_STPBPDU(
        QWidget* parent, const Stp::CStpFrame* frame, const char* name = nullptr, Qt::WindowFlags flags = {});
};
