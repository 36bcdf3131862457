// An audio seam that plays nothing, as the recording one, and notes every
// music file asked for: the stream never opens, so each request is seen.
#pragma once
#include <string>
#include <vector>

struct stream_log_guard {
    std::vector<std::string> asked; // in order
    stream_log_guard();
    ~stream_log_guard();
};
