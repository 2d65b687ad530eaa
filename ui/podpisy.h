#pragma once

class QLabel;

namespace orvensa {

// A caption at the place the layout gave it first, or, where the language or
// a missing face makes it wider, as wide as its text: about the same centre,
// within the column from lewa to prawa. Wider than the column, its face is
// made smaller until it fits. The first place and face are kept on the label,
// so that each language starts from them.
void dopasujPodpis(QLabel &podpis, int lewa, int prawa);
// The same, from its own left edge to at most prawa.
void dopasujPodpisOdLewej(QLabel &podpis, int prawa);

} // namespace orvensa
