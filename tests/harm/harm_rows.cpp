/*
 * Gathers every group's rows into the one harm table and the one spare table, and adds Krobb's
 * rows to both. Each harm row marked KROBB_KILLED is copied as a Krobb harm row with no defeat
 * case, and each row marked KROBB_WALKS_THROUGH becomes a Krobb spare row with the same pit,
 * place, tick, draw and touching. Each table is built on its first call and kept as a function
 * static.
 */
#include "tests/harm/harm_rows.h"

#include <deque>
#include <string>

#include "level/player.h"

namespace {
// The names of the rows made for Krobb live as long as the program.
const char *krobb_name(const char *name) {
    // A deque's push_back leaves the strings already in it where they are, so every pointer handed
    // out stays valid as more names are added.
    static std::deque<std::string> names;
    names.push_back(std::string("krobb_") + name);
    return names.back().c_str();
}

template <class Row> void append(std::vector<Row> &to, const std::vector<Row> &from) {
    to.insert(to.end(), from.begin(), from.end());
}

std::vector<harm_row> group_rows() {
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

std::vector<harm_row> make_harm_rows() {
    std::vector<harm_row> rows = group_rows();
    // The count is taken before the loop so the Krobb copies it appends are not visited again;
    // with 10 rows, 3 of them KROBB_KILLED, the table ends with 13.
    const size_t played = rows.size();
    for (size_t i = 0; i < played; i++) {
        if (rows[i].krobb != KROBB_KILLED) continue;
        harm_row k = rows[i];
        k.name = krobb_name(k.name);
        k.character = CHAR_KROBB;
        // A case character of -1 makes the plan fall back to the row's character, now CHAR_KROBB.
        k.touch.character = -1;
        // With no place, the Krobb copy has no defeat case and is left out of the defeat suite.
        k.defeat = {};
        rows.push_back(k);
    }
    return rows;
}

std::vector<spare_row> make_spare_rows() {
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
    // The groups are read again here, so the list holds no Krobb copies.
    for (const harm_row &r : group_rows()) {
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
} // namespace

// Made once: the table's suites all read the same rows, and the Krobb rows'
// names are made with them.
const std::vector<harm_row> &harm_rows() {
    static const std::vector<harm_row> rows = make_harm_rows();
    return rows;
}

const std::vector<spare_row> &spare_rows() {
    static const std::vector<spare_row> rows = make_spare_rows();
    return rows;
}
