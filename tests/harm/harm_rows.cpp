#include "tests/harm/harm_rows.h"

#include <deque>
#include <string>

#include "level/player.h"

namespace {
// The names of the rows made for Krobb live as long as the program.
const char *krobb_name(const char *name) {
    static std::deque<std::string> names;
    names.push_back(std::string("krobb_") + name);
    return names.back().c_str();
}

template <class Row> void append(std::vector<Row> &to, const std::vector<Row> &from) {
    to.insert(to.end(), from.begin(), from.end());
}

std::vector<harm_row> all_harm_rows() {
    std::vector<harm_row> rows;
    append(rows, harm_rows_hazard_pass());
    append(rows, harm_rows_drifters_and_throwers());
    append(rows, harm_rows_small_fry());
    append(rows, harm_rows_shells_and_shots());
    append(rows, harm_rows_bosses());
    append(rows, harm_rows_stage_actors());
    append(rows, harm_rows_clouds());
    append(rows, harm_rows_own_touch());
    append(rows, harm_rows_player());
    return rows;
}
} // namespace

std::vector<harm_row> harm_rows() {
    std::vector<harm_row> rows = all_harm_rows();
    const size_t played = rows.size();
    for (size_t i = 0; i < played; i++) {
        if (rows[i].krobb != KROBB_KILLED) continue;
        harm_row k = rows[i];
        k.name = krobb_name(k.name);
        k.character = CHAR_KROBB;
        k.touch.character = -1;
        k.defeat = {};
        rows.push_back(k);
    }
    return rows;
}

std::vector<spare_row> spare_rows() {
    std::vector<spare_row> rows;
    append(rows, spare_rows_hazard_pass());
    append(rows, spare_rows_drifters_and_throwers());
    append(rows, spare_rows_small_fry());
    append(rows, spare_rows_shells_and_shots());
    append(rows, spare_rows_bosses());
    append(rows, spare_rows_stage_actors());
    append(rows, spare_rows_clouds());
    append(rows, spare_rows_own_touch());
    append(rows, spare_rows_player());
    for (const harm_row &r : all_harm_rows()) {
        if (r.krobb != KROBB_WALKS_THROUGH) continue;
        spare_row k;
        k.name = krobb_name(r.name);
        k.character = CHAR_KROBB;
        k.pit_x = r.pit_x;
        k.touch = r.touch;
        k.touch.character = -1;
        k.tick = r.tick;
        k.draw = r.draw;
        k.touching = r.touching;
        rows.push_back(k);
    }
    return rows;
}
