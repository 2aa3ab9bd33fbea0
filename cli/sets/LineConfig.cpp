#include "cli/sets/LineConfig.h"

#include "cli/engine/Type7.h"
#include "cli/engine/VirtualLine.h"
#include "engine/devices/HalvoDevice.h"

namespace CommandSet {

void writeAccessLines(const CLine& line, std::vector<std::string>& out)
{
    if (line.getAccessClassIn() != 0)
        out.push_back(" access-class " + std::to_string(line.getAccessClassIn()) + " in");
    else if (!line.getAccessClassInName().empty())
        out.push_back(" access-class " + line.getAccessClassInName() + " in");
    if (line.getAccessClassOut() != 0)
        out.push_back(" access-class " + std::to_string(line.getAccessClassOut()) + " out");
    else if (!line.getAccessClassOutName().empty())
        out.push_back(" access-class " + line.getAccessClassOutName() + " out");
    if (line.getSessionLimit() != 0)
        out.push_back(" session-limit " + std::to_string(line.getSessionLimit()));
}

namespace {

void writeSettings(const CLine& line, std::vector<std::string>& out)
{
    writeAccessLines(line, out);
    if (!line.getPassword().empty())
        out.push_back((line.getPasswordType() == 7 ? " password 7 " : " password ") + line.getPassword());
    if (!line.isMotdBannerEnabled())
        out.push_back(" no motd-banner");
    if (line.getLoginMode() == 1)
        out.push_back(" login");
    else if (line.getLoginMode() == 2)
        out.push_back(" login local");
    else if (line.getLoginMode() == 0)
        out.push_back(" no login");
    if (!line.isHistoryEnabled())
        out.push_back(" no history");
    else if (line.getHistorySize() != 10)
        out.push_back(" history size " + std::to_string(line.getHistorySize()));
    if (line.getDataBits() != 8)
        out.push_back(" databits " + std::to_string(line.getDataBits()));
    static const char* const kParity[] = { " parity even", " parity mark", nullptr, " parity odd", " parity space" };
    if (line.getParity() >= 0 && line.getParity() <= 4 && kParity[line.getParity()])
        out.push_back(kParity[line.getParity()]);
    if (line.getStopBits().empty() || line.getStopBits().front() != '2')
        out.push_back(" stopbits " + line.getStopBits());
    if (line.getFlowControl() != 0)
        out.push_back(" flowcontrol software");
}

} // namespace

std::vector<std::string> writeLineConfig(Device::CDevice& device)
{
    auto* halvo = dynamic_cast<Device::CHalvoDevice*>(&device);
    if (!halvo)
        return {};
    std::vector<CVirtualLine*> lines;
    for (int i = 0; i < halvo->getLineCount(); ++i)
        if (auto* line = dynamic_cast<CVirtualLine*>(halvo->getLineAt(i)))
            lines.push_back(line);
    if (halvo->isPasswordEncryption()) {
        for (CVirtualLine* line : lines) {
            std::string encoded;
            if (line->getPasswordType() == 0 && encodeType7Password(line->getPassword(), encoded))
                line->setPassword(encoded, 7);
        }
    }
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size();) {
        const CVirtualLine& first = *lines[i];
        std::size_t last = i;
        if (first.getNumber() != 4) {
            while (last + 1 < lines.size() && lines[last + 1]->equals(first)) {
                ++last;
                if (lines[last]->getNumber() == 4)
                    break;
            }
        }
        std::string head = "line vty " + std::to_string(first.getNumber());
        if (last != i)
            head += " " + std::to_string(lines[last]->getNumber());
        out.push_back(head);
        writeSettings(first, out);
        i = last + 1;
    }
    return out;
}

} // namespace CommandSet
