/*
 * Filters packets on their way between the process below and the process above, using the access
 * lists that router ports name. A packet going up is tested against the port's inbound list, and
 * one going down against the outbound list if it had arrived on a router port. A deny, or a list
 * where nothing matches, marks the frame dropped and returns false; otherwise the call goes on to
 * the neighbouring process. The lists are owned here and also feed the comparison tree, which
 * checks two processes list by list.
 */
#include "engine/protocols/acl/AclProcess.h"

#include "engine/catalogue/steps/Acl.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/Pdu.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/acl/AccessList.h"

#include <iostream>

namespace Acl {

using namespace Catalogue::Acl;
using Traffic::addStep;

namespace {

// Adds a step to the frame and fills in one placeholder, such as [[ACL_ID]] with the list's name.
// When addStep returns null there is no step to fill, and filtering goes on regardless.
void stepWith(Traffic::CFrameInstance* frame, const Traffic::CFlowChartNode& node, const char* placeholder,
    const std::string& value)
{
    if (Traffic::CDecision* step = addStep(frame, node))
        step->addReplacement(QString::fromLatin1(placeholder), QString::fromStdString(value));
}

} // namespace

CAclProcess::CAclProcess(Device::CDevice* device)
    : CProcess(device)
{
}

CAclProcess::~CAclProcess()
{
    reset();
}

void CAclProcess::init()
{
    // Both directions forward to front() alone, so a second neighbour on either side would get no
    // packets.
    if (m_higherProcesses.size() != 1 || m_lowerProcesses.size() != 1) {
        const char* text = "Invalid number of higher and/or lower processes.";
        std::cout << text << std::endl;
        throw Util::CEngineException(text);
    }
}

// Goes up unfiltered when the port is null, is not a router port or names no inbound list. Once
// the packet passes, the result is whatever the higher process answers.
bool CAclProcess::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    if (auto* routed = port ? port->asRouterPort() : nullptr) {
        const std::string name = routed->getInboundAccessList();
        if (!name.empty()) {
            stepWith(frame, CAclProcess_has_in_acl, "[[ACL_ID]]", name);
            CAccessList* list = findAccessList(name);
            // A name with no list behind it, or a list without statements, filters nothing and the
            // packet goes on. That differs from a list whose statements all fail to match, which
            // drops it.
            if (!list || list->getStatementCount() == 0) {
                stepWith(frame, CAclProcess_acl_not_found_in, "[[ACL_ID]]", name);
            } else if (CAclStatement* statement = list->match(signal ? signal->asPdu() : nullptr)) {
                // match has already counted the hit, so denied packets raise the statement's count
                // as well.
                if (!statement->isPermit()) {
                    stepWith(frame, CAclProcess_packet_is_denied_in, "[[STATEMENT]]", statement->getText());
                    if (frame)
                        frame->setDropped(true);
                    return false;
                }
                stepWith(frame, CAclProcess_packet_is_permitted_in, "[[STATEMENT]]", statement->getText());
            } else {
                addStep(frame, CAclProcess_no_match_in_acl_in);
                if (frame)
                    frame->setDropped(true);
                return false;
            }
        }
    }
    if (m_higherProcesses.empty())
        return false;
    return m_higherProcesses.front()->processReceive(signal, port, param, this, frame);
}

bool CAclProcess::processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    // Sending is stricter than receiving: without a router port the packet is not passed down at
    // all.
    auto* routed = port ? port->asRouterPort() : nullptr;
    if (!routed)
        return false;
    const std::string name = routed->getOutboundAccessList();
    if (!name.empty()) {
        // The packet counts as made by this device when there is no param, or when its arrival
        // port is null or not a router port. Such a packet skips the outbound list even if a
        // statement there would deny it.
        const bool local = !param || !dynamic_cast<Port::CRouterPort*>(param->getArrivalPort());
        if (local) {
            stepWith(frame, CAclProcess_locally_generated_packet, "[[ACL_ID]]", name);
        } else {
            stepWith(frame, CAclProcess_has_no_acl_out, "[[ACL_ID]]", name);
            CAccessList* list = findAccessList(name);
            if (!list || list->getStatementCount() == 0) {
                stepWith(frame, CAclProcess_acl_not_found_out, "[[ACL_ID]]", name);
            } else if (CAclStatement* statement = list->match(signal ? signal->asPdu() : nullptr)) {
                if (!statement->isPermit()) {
                    stepWith(frame, CAclProcess_packet_is_denied_out, "[[STATEMENT]]", statement->getText());
                    if (frame)
                        frame->setDropped(true, signal);
                    return false;
                }
                stepWith(frame, CAclProcess_packet_is_permitted_out, "[[STATEMENT]]", statement->getText());
            } else {
                addStep(frame, CAclProcess_no_match_in_acl_out);
                if (frame)
                    frame->setDropped(true, signal);
                return false;
            }
        }
    }
    if (m_lowerProcesses.empty())
        return false;
    return m_lowerProcesses.front()->processSend(signal, port, param, this, frame);
}

void CAclProcess::reset()
{
    m_lists.clear();
}

// The duplicate check uses name, while later lookups go by the list's own getName(), so the caller
// must pass the same name in both. A null list is refused.
bool CAclProcess::addAccessList(const std::string& name, CAccessList* list)
{
    if (!list || findAccessList(name))
        return false;
    m_lists.emplace_back(list);
    return true;
}

// Deletes the list, so pointers from findAccessList dangle. A port that still names it then takes
// the not-found branch and its packets pass. The loop must end after the erase, which invalidates
// the iterator.
void CAclProcess::removeAccessList(const std::string& name)
{
    for (auto it = m_lists.begin(); it != m_lists.end(); ++it) {
        if ((*it)->getName() == name) {
            m_lists.erase(it);
            return;
        }
    }
}

CAccessList* CAclProcess::findAccessList(const std::string& name) const
{
    for (const auto& list : m_lists) {
        if (list->getName() == name)
            return list.get();
    }
    return nullptr;
}

// Adds one child per list, with the list's name as its value, from which compareWith later finds
// the list again.
Activity::CTreeNode* CAclProcess::compare()
{
    auto* root = new Activity::CTreeNode(Activity::eAclClass, itemAcl.label(), itemAcl.key(), QString(), false);
    for (const auto& list : m_lists) {
        const QString name = QString::fromStdString(list->getName());
        root->addChild(new Activity::CTreeNode(Activity::eAclClass, name, name, name, true));
    }
    return root;
}

void CAclProcess::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    if (!node)
        return;
    auto* answer = dynamic_cast<CAclProcess*>(other);
    // With no child there is no list to compare, so the node passes even when other is not a
    // CAclProcess.
    if (node->getChildCount() == 0) {
        node->setChecked(true);
        return;
    }
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (!answer) {
            child->setChecked(false);
            continue;
        }
        // The resolved value takes precedence, and the child's text serves as the list name when
        // that value is empty.
        QString key = child->getResolvedValue();
        if (key.isEmpty())
            key = child->getText();
        const CAccessList* mine = findAccessList(key.toStdString());
        const CAccessList* theirs = answer->findAccessList(key.toStdString());
        // The list must exist on both sides and be equal, including the order of its statements; a
        // list found on one side alone fails.
        child->setChecked(mine && theirs && mine->isEqual(*theirs));
    }
}

} // namespace Acl
