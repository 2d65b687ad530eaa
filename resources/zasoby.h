#pragma once

namespace orvensa {

// Makes sure the compiled-in pictures are registered: a static library's
// resources may otherwise be left out of the program that links it.
void zaladujObrazki();

} // namespace orvensa
