#pragma once

#include <QtGui/QPixmap>

// The pictures of simulation mode, drawn by the program and kept once drawn.
namespace SimulationArt {

// The eye that marks the events of the current step (16 x 16).
QPixmap eye();
// The PDU information window's arrows: up the In Layers, down the Out Layers, across between them.
QPixmap upArrow();
QPixmap downArrow();
QPixmap acrossArrow();
// A 20 x 20 square of the colour (an RGB value, red in bits 16 to 23) with a dark edge.
QPixmap swatch(unsigned int rgb);

} // namespace SimulationArt
