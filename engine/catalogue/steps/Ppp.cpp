/*
 * Defines the sentences that explain PPP handling: CHAP and PAP authentication, buffering on a
 * dial-up port, and the wrapping and unwrapping of PPP frames. The engine names a constant
 * directly for the event it met, and steps() gives all of them in order of definition. Direction
 * belongs to the object, so an event that can occur both ways needs one constant for each. There
 * are no check items, and checkItems() returns an empty list.
 */
#include "engine/catalogue/steps/Ppp.h"

namespace Catalogue::Ppp {

using Traffic::CFlowChartNode;

// Built in this order; texts are the text table's source texts.
// clang-format off
const CFlowChartNode CChapProcess_dial_in("CChapProcess_dial_in", "If the CHAP process receives a dial-in, send out CHAP Challenge with a random number.", CFlowChartNode::kIn, 2);
// Second stage of the CHAP exchange. The dial-in step sends a challenge, this step answers it, and
// the response step checks the answer. All are kIn, even where the text speaks of sending, because
// the reply is explained as part of handling what came in.
const CFlowChartNode CChapProcess_chap_challenge("CChapProcess_chap_challenge", "If the CHAP process receives a CHAP Challenge, it gets the random number and username, and sends a Response back with encrypted information.", CFlowChartNode::kIn, 2);
const CFlowChartNode CChapProcess_chap_response("CChapProcess_chap_response", "If this is a Response packet, encrypt it and compare with encrypted string in the Response packet.", CFlowChartNode::kIn, 2);
// The lookup comes before the verdict: the username must be in the user database before there is a
// password to compare with.
const CFlowChartNode CChapProcess_password_exists("CChapProcess_password_exists", "If the username exists in the user database, compare the received password with the one in the user database.", CFlowChartNode::kIn, 2);
// Concerns a password of length zero; the steps for a finished comparison are the two that follow.
const CFlowChartNode CChapProcess_start_timer("CChapProcess_start_timer", "If the password size is equal to zero, start a timer.", CFlowChartNode::kIn, 2);
// The success and failure verdicts belong to the side that checks the response, and each text
// includes the message sent back to the peer.
const CFlowChartNode CChapProcess_auth_success("CChapProcess_auth_success", "If both the hash values match, the port is authenticated. Send CHAP Success message.", CFlowChartNode::kIn, 2);
const CFlowChartNode CChapProcess_auth_failure("CChapProcess_auth_failure", "If both the hash values do not match, the port is not authenticated. Send CHAP Failure message.", CFlowChartNode::kIn, 2);
// Recorded on the other side, where the verdict arrives. Success and failure both cancel the old
// timer and start one for reauthentication, so the two texts differ only in the packet they name.
const CFlowChartNode CChapProcess_chap_success("CChapProcess_chap_success", "If the packet is CHAP Success packet, cancel the previous timer and start a new reauthentication timer.", CFlowChartNode::kIn, 2);
const CFlowChartNode CChapProcess_chap_failure("CChapProcess_chap_failure", "If the packet is CHAP Failure packet, cancel the previous timer and start a new reauthentication timer.", CFlowChartNode::kIn, 2);
// PAP needs no challenge: the request itself carries username and password, so the comparison
// happens at this first step.
const CFlowChartNode CPAPProcess_dial_in("CPAPProcess_dial_in", "If the PAP process receives an Authenticate-Request, compare the received username and password with the ones in the user database.", CFlowChartNode::kIn, 2);
const CFlowChartNode CPAPProcess_auth_success("CPAPProcess_auth_success", "If the username and password match, the port is authenticated. Send PAP Authenticate-Ack message.", CFlowChartNode::kIn, 2);
const CFlowChartNode CPAPProcess_auth_failure("CPAPProcess_auth_failure", "If the username and password do not match, the port is not authenticated. Send PAP Authenticate-Nak message.", CFlowChartNode::kIn, 2);
// The receiving side of the PAP verdict. Unlike the CHAP counterparts, these two texts mention no
// timer, only whether the port is authenticated.
const CFlowChartNode CPAPProcess_pap_success("CPAPProcess_pap_success", "If the packet is PAP Authenticate-Ack packet, the port is authenticated.", CFlowChartNode::kIn, 2);
const CFlowChartNode CPAPProcess_pap_failure("CPAPProcess_pap_failure", "If the packet is PAP Authenticate-Nak packet, the port is not authenticated.", CFlowChartNode::kIn, 2);
// Forms a pair with the next step: a frame that finds the port busy is buffered first, then taken
// out and sent. Both are kOut, as they concern frames on their way out.
const CFlowChartNode CPhoneSignaling_add_frame_to_buffer("CPhoneSignaling_add_frame_to_buffer", "The port is sending another frame at this time. The device buffers the frame to be sent later.", CFlowChartNode::kOut, 2);
const CFlowChartNode CPhoneSignaling_take_out_from_buffer("CPhoneSignaling_take_out_from_buffer", "The device takes out this frame from the buffer and sends it.", CFlowChartNode::kOut, 2);
const CFlowChartNode CPppProcess_decapsulation("CPppProcess_decapsulation", "The device de-encapsulates the PPP frame and sends it to the correct upper layer.", CFlowChartNode::kIn, 2);
// Different from the step after it: here the frame is not PPP at all, there it is PPP but carries
// a protocol that no service on the device accepts.
const CFlowChartNode CPppProcess_not_ppp_frame("CPppProcess_not_ppp_frame", "The frame is not a PPP frame. The device drops the frame.", CFlowChartNode::kIn, 2);
const CFlowChartNode CPppProcess_no_higher_process("CPppProcess_no_higher_process", "The device does not have a service that accepts this protocol. It drops the frame.", CFlowChartNode::kIn, 2);
const CFlowChartNode CPppProcess_encapsulate("CPppProcess_encapsulate", "The device encapsulates the packet into a PPP frame.", CFlowChartNode::kOut, 2);
// The name string has no _in or _out, so this step and the next are equal in name and text and
// differ only in direction. A lookup by name cannot separate them; use the C++ constants. If the
// text changes, change it in both.
const CFlowChartNode CPppProcess_port_down_in("CPppProcess_port_down", "The port's line protocol is not up. The device drops the packet.", CFlowChartNode::kIn, 2);
const CFlowChartNode CPppProcess_port_down_out("CPppProcess_port_down", "The port's line protocol is not up. The device drops the packet.", CFlowChartNode::kOut, 2);
// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    // Both port_down objects must be listed, although they look like duplicates by name. Dropping
    // one would lose a direction.
    static const std::vector<const CFlowChartNode*> list {
        &CChapProcess_dial_in,
        &CChapProcess_chap_challenge,
        &CChapProcess_chap_response,
        &CChapProcess_password_exists,
        &CChapProcess_start_timer,
        &CChapProcess_auth_success,
        &CChapProcess_auth_failure,
        &CChapProcess_chap_success,
        &CChapProcess_chap_failure,
        &CPAPProcess_dial_in,
        &CPAPProcess_auth_success,
        &CPAPProcess_auth_failure,
        &CPAPProcess_pap_success,
        &CPAPProcess_pap_failure,
        &CPhoneSignaling_add_frame_to_buffer,
        &CPhoneSignaling_take_out_from_buffer,
        &CPppProcess_decapsulation,
        &CPppProcess_not_ppp_frame,
        &CPppProcess_no_higher_process,
        &CPppProcess_encapsulate,
        &CPppProcess_port_down_in,
        &CPppProcess_port_down_out,
    };
    return list;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // The empty list lets callers treat this family like those with items: a loop over it simply
    // does nothing.
    static const std::vector<const Activity::CCheckItem*> list;
    return list;
}

} // namespace Catalogue::Ppp
