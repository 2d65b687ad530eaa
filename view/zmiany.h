#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

namespace orvensa {

// Where the new frame differs from the one on screen, within obszar (outside it
// the two are known to be equal): one rectangle per band of rows, from the
// first to the last differing column in the band. Copies those pixels into
// pokazany, which then equals the new frame. Both images are RGB32 of one size.
QRegion przeniesZmiany(QImage &pokazany, const QImage &nowy, const QRect &obszar);

} // namespace orvensa
