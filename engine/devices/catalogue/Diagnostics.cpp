#include "engine/devices/catalogue/Diagnostics.h"

#include <iostream>

namespace Port {

void writeDiagnosticLine(const std::string& text)
{
    std::cerr << text << std::endl;
}

} // namespace Port
