#pragma once

#include <QImage>
#include <QRect>

namespace orvensa {

// Where the new frame differs from the one shown, within obszar (outside it the
// two are known to be equal): the bounding rectangle of the differing pixels,
// empty when there are none. Copies those pixels into pokazany, which then
// equals the new frame. Both images are RGB32 of one size.
QRect przeniesZmiany(QImage &pokazany, const QImage &nowy, const QRect &obszar);

} // namespace orvensa
