#pragma once

#include <string>
#include <vector>

namespace CommandSet {

class CLine;
class CQelCommandSet;
class CTerminalLine;

// The base router image "5450_31.6": its 21 modes, version data and the two version texts. The caller owns
// the set and registers it.
CQelCommandSet* createRouter5450CommandSet();

// The boot text, written when a router has loaded the image, and the text of "show version". Both print
// nothing for a device that is not a router made from a router model.
void bootBannerRouter5450(CLine& line);
void showVersionRouter5450(CLine& line);

// The maker's texts that the version texts of every image share.
namespace Legal {
extern const char kTechnicalSupport[];
extern const char kCopyright1986To2005[];
extern const char kCopyright1986To2006[];
// The notice on products with cryptographic features: eight lines, an empty line, two lines, an empty line,
// two lines.
extern const std::vector<std::string> kExportNotice;
// The heading (indented) and the six lines of the restricted-rights legend.
extern const char kLegendHeading[];
extern const std::vector<std::string> kLegend;
// The three lines of the maker's name and postal address, indented.
extern const std::vector<std::string> kAddress;
} // namespace Legal

} // namespace CommandSet
