#include "core/settings.h"

void settings_load() {}
void settings_save() {}
