#pragma once

#include <string>

namespace Port {

// Writes one line to the engine's log as a warning (category "cx.catalogue"). The
// catalogue explains there what it refused: an unknown model, device class or port class, a file it could not
// read.
void writeDiagnosticLine(const std::string& text);

} // namespace Port
