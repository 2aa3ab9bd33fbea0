#pragma once

#include <string>
#include <vector>

namespace Device {
class CDevice;
class CRouter;
class CRouterDescriptor;
}

namespace CommandSet {

class CLine;

// The router a line belongs to, with its catalogue model: what every image's boot banner and show-version
// text read.
struct CRouterModel
{
    Device::CRouter* router = nullptr;
    const Device::CRouterDescriptor* descriptor = nullptr;
    explicit operator bool() const { return router && descriptor; }
};

CRouterModel routerModel(CLine& line);

// The interface count lines of the routers' and switches' version texts, in the order of the kinds, each only
// when some port (not a sub-interface) is of its kind; `total`, when given, gets the number of ports counted.
std::vector<std::string> interfaceCountLines(const Device::CDevice& device, unsigned* total = nullptr);

} // namespace CommandSet
