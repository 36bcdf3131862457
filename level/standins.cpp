#include "level/standins.h"

#include "actors/pool.h"
#include "core/state.h"

standin_log standin_recorded = {};

void standin_log_reset() {
    standin_recorded = {};
}
