// Picture signs placed in a level.
#pragma once

struct sign_list {
    int count;
};
