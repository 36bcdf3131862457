/*
 * Creates a unique directory with mkdtemp and works inside it; destruction returns to the old
 * directory first, then removes the tree, ignoring errors.
 */
#include "tests/support/scratch_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

scratch_dir::scratch_dir() {
    old_cwd = std::filesystem::current_path().string();
    char tmpl[] = "/tmp/vornhalt-test-XXXXXX";
    path = mkdtemp(tmpl);
    std::filesystem::current_path(path);
}

scratch_dir::~scratch_dir() {
    std::filesystem::current_path(old_cwd);
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

// Read in binary, so line endings come back as stored.
std::string scratch_dir::read(const char *name) const {
    std::ifstream f(path + "/" + name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
