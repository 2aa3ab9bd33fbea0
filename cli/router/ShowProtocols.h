#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

// "show protocols": the global IP routing state and each router interface's status and address.
void showProtocolsCallBack(const CWords& words, CLine& line);
// "show ip nat translations": the NAT table under its column header; nothing without translations.
void showIpNatTranslationsCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
