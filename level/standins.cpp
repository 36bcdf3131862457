#include "level/standins.h"

standin_log standin_recorded = {};

void standin_log_reset() {
    standin_recorded = {};
}
