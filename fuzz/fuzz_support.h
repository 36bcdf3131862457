// Shared by the fuzz targets: every target reads its input from a real file in
// a private home folder, since the readers under test open files by path.
#pragma once
#include <cstddef>
#include <cstdint>

// Points HOME at a fresh temporary folder and creates "vornhalt/config" and
// "vornhalt/savegames" in it, so user_path resolves there, and starts Allegro;
// aborts on failure.
void fuzz_private_home();
// Replaces path with the bytes; aborts when it cannot (a broken harness must
// not pass for a sound reader).
void fuzz_write_file(const char *path, const uint8_t *data, size_t size);
