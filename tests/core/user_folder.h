// A fresh per-user folder for each test: HOME points at a new temporary
// folder (so Allegro's documents path is inside it) and the module statics
// that outlive states are back at their program-start values.
#pragma once
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>

#include "core/input.h"
#include "core/settings.h"
#include "screens/services.h"

class UserFolderTest : public ::testing::Test {
  protected:
    std::string home;
    std::string old_home;
    bool had_home = false;

    void SetUp() override {
        ASSERT_TRUE(al_install_system(ALLEGRO_VERSION_INT, nullptr));
        if (const char *h = getenv("HOME")) {
            had_home = true;
            old_home = h;
        }
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vornhalt_home_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home = pattern;
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        input_reset();
        settings_reset();
    }

    void TearDown() override {
        if (had_home)
            setenv("HOME", old_home.c_str(), 1);
        else
            unsetenv("HOME");
        std::error_code ec;
        std::filesystem::remove_all(home, ec);
    }

    // "<home>/vornhalt/<relative>"
    std::string user(const std::string &relative) const { return home + "/vornhalt/" + relative; }

    static bool exists(const std::string &path) { return std::filesystem::exists(path); }

    static std::string read_file(const std::string &path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static void write_file(const std::string &path, const std::string &bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // Entries of a folder, to see that no temporary file was left behind.
    static int entries(const std::string &folder) {
        int n = 0;
        for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(folder))
            n++;
        return n;
    }
};

// Limits the size of any file this process writes, so that a write fails
// after its file was opened; restores the limit and SIGXFSZ on scope exit.
class file_size_limit {
  public:
    explicit file_size_limit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        saved_handler_ = signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~file_size_limit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, saved_handler_);
    }
    file_size_limit(const file_size_limit &) = delete;
    file_size_limit &operator=(const file_size_limit &) = delete;

  private:
    struct rlimit saved_ {};
    void (*saved_handler_)(int) = nullptr;
};
