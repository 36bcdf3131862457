// The drifters, throwers, lurkers, swoopers, two-hit walkers and trap blades
// of the hazard pass: they kill whoever walks into them, Krobb as well.
#include "tests/harm/harm_rows.h"

std::vector<harm_row> harm_rows_drifters_and_throwers() {
    return {};
}

std::vector<spare_row> spare_rows_drifters_and_throwers() {
    return {};
}
