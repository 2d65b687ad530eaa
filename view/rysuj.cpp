/*
 * Refreshes the screen tables first, because rysujKlatke reads nothing else.
 */
#include "rysuj.h"

#include "rzut.h"

namespace orvensa {

void rysuj(Scena &scena, Plotno &plotno)
{
    rzutuj(scena);
    rysujKlatke(scena, plotno);
}

} // namespace orvensa
