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

} // namespace Switching
