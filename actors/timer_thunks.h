// Timers call back with (owner, index); the bosses' and one-stage actors'
// steps take the state they act on, some with the element's index. These
// adapt one to the other without casting a function-pointer type.
#pragma once

struct game_state;

// For a record with one timer per step: the index is always 0 and unused.
template <void (*Fn)(game_state *)> void state_timer_thunk(void *owner, int) {
    Fn(static_cast<game_state *>(owner));
}

// For a module-level list whose timers are ticked with the state as owner.
template <void (*Fn)(game_state *, int)> void indexed_timer_thunk(void *owner, int index) {
    Fn(static_cast<game_state *>(owner), index);
}
