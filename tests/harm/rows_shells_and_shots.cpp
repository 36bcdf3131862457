// Shells and shell walkers, winged walkers, smashers, thrown objects, bullets
// and lob shots: small fry of the hazard pass that Krobb walks through.
#include "tests/harm/harm_rows.h"

std::vector<harm_row> harm_rows_shells_and_shots() {
    return {};
}

std::vector<spare_row> spare_rows_shells_and_shots() {
    return {};
}
