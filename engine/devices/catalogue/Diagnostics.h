#pragma once

#include <string>

namespace Port {

// Writes one line to the engine's diagnostic stream (standard error, where the wiring errors go). The
// catalogue explains there what it refused: an unknown model, device class or port class, a file it could not
// read.
void writeDiagnosticLine(const std::string& text);

} // namespace Port
