/*
 * Gives the port-security record a check subtree of one labelled node, with nothing compared or
 * populated, and lets one registered creator replace the class that createPortSecurity makes.
 */
#include "engine/ports/PortSecurity.h"

#include "engine/catalogue/steps/Switching.h"

namespace Switching {

Activity::CTreeNode* CPortSecurity::compare()
{
    return new Activity::CTreeNode(Activity::eSwitchingClass, Catalogue::Switching::itemPortSecurity.label(),
        Catalogue::Switching::itemPortSecurity.key());
}

void CPortSecurity::compareWith(Activity::CTreeNode*, Activity::CComparable*)
{
}

void CPortSecurity::populate(Activity::CTreeNode*)
{
}

namespace {

PortSecurityCreator& creatorSlot()
{
    // Initialised on first use, so a creator can register from another file's static
    // initialisation.
    static PortSecurityCreator creator = nullptr;
    return creator;
}

} // namespace

void setPortSecurityCreator(PortSecurityCreator creator)
{
    creatorSlot() = creator;
}

CPortSecurity* createPortSecurity(Port::CSwitchPort* port)
{
    if (PortSecurityCreator creator = creatorSlot())
        return creator(port);
    return new CPortSecurity(port);
}

} // namespace Switching
