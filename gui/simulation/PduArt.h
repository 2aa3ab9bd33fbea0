#pragma once

#include <QtCore/QList>
#include <QtGui/QPixmap>

// The pictures of packets on the logical view, drawn by the program: the envelope, its empty outline, the
// selection marker and the status animations.
namespace PduArt {

// The kinds of status picture, in the order a frame instance's marks choose them.
enum EStatus { eAccepted = 0, eBuffered, eCollided, eUnexpected, eDropped, eNotForwarded, eStatusCount };

// The envelope's outline on a transparent body, so that a colour drawn under it shows through.
QPixmap solidPacket();
// The envelope that travels along the link: outline over a pale body.
QPixmap emptyPacket();
// The flame of the list's Fire column, 15 x 15.
QPixmap firePicture();
// The marker pointing at a chosen device from its lower right.
QPixmap selectionFrame();
// The frames of a status animation: 5 for accepted, 9 buffered, 4 collided, 5 unexpected, 5 dropped and
// 5 not forwarded.
QList<QPixmap> statusFrames(int status);
int statusFrameCount(int status);

} // namespace PduArt
