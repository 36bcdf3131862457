// Timers call back with (owner, index); the actors' steps take the state,
// and a one-stage actor's take nothing else. This thunk adapts either shape
// without casting function-pointer types, which would be undefined.
#pragma once
#include <type_traits>

struct game_state;

template <auto Fn> void state_timer_thunk(void *owner, int index) {
    game_state *s = static_cast<game_state *>(owner);
    if constexpr (std::is_invocable_v<decltype(Fn), game_state *, int>)
        Fn(s, index);
    else
        Fn(s);
}
