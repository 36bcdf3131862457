// Runs a test inside a fresh temporary working directory (the logs and
// res.big are looked up there) and restores the old one afterwards.
#pragma once
#include <string>

struct scratch_dir {
    std::string old_cwd, path;
    scratch_dir();
    ~scratch_dir();
    // The whole text of a file in the directory, "" when missing.
    std::string read(const char *name) const;
};
