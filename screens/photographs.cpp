#include "screens/photographs.h"

#include <allegro5/allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "core/platform/clock.h"
#include "core/save.h"
#include "level/photo.h"

const char *const PHOTO_FOLDERS[PHOTO_FOLDER_COUNT] = {
    "world_1", "world_2", "world_3", "world_4", "world_5", "world_6", "world_7", "world_8", "misc"};

namespace {
constexpr int WORLDS_WITH_FOLDERS = 8;
constexpr const char *PHOTO_ROOT = "photographs";
constexpr const char *STAMP_FORMAT = "%Y%m%d_%H%M%S";
constexpr const char *PHOTO_TEMP_SUFFIX = ".tmp";

constexpr char SEP = ALLEGRO_NATIVE_PATH_SEP;

// The picture is written under a name of its own beside the photograph and
// takes the photograph's name only once it is whole on disk, so a full disk
// or a crash never leaves a broken picture under a photograph's name. The
// rename replaces a photograph taken earlier in the same second: one second,
// one name, the last picture. The temporary's name does not end in ".png",
// so the encoder is named here; a descriptor of our own always reaches the
// real file system, whatever file interface the game reads its archive with.
bool write_whole(ALLEGRO_BITMAP *picture, const char *temp, const char *name) {
    // A file already at the temporary name is another copy of the game saving
    // in the same second, or a link: it is not written through.
    int fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    errno = 0;
    ALLEGRO_FILE *file = al_fopen_fd(fd, "wb");
    if (!file) {
        const int e = errno;
        close(fd);
        unlink(temp);
        errno = e;
        return false;
    }
    bool ok = al_save_bitmap_f(file, ".png", picture) && al_fflush(file) && fsync(fd) == 0;
    int e = errno;
    // The encoder gives up on a failed write with the picture still locked,
    // and every later photograph of it would then fail, room or not.
    if (al_is_bitmap_locked(picture)) al_unlock_bitmap(picture);
    if (!al_fclose(file) && ok) {
        ok = false;
        e = errno;
    }
    return save_commit_temp(temp, name, ok, e);
}
} // namespace

bool user_path(char *out, int size, const char *relative) {
    ALLEGRO_PATH *docs = al_get_standard_path(ALLEGRO_USER_DOCUMENTS_PATH);
    if (!docs) return false;
    al_append_path_component(docs, "vornhalt");
    const char *base = al_path_cstr(docs, ALLEGRO_NATIVE_PATH_SEP);
    int n = snprintf(out, size, "%s%s", base, relative);
    al_destroy_path(docs);
    return n >= 0 && n < size;
}

void photo_use_real_files(ALLEGRO_STATE *saved) {
    al_store_state(saved, ALLEGRO_STATE_NEW_FILE_INTERFACE);
    al_set_standard_file_interface();
    al_set_standard_fs_interface();
}

// Folder creation must reach the real file system, not the archive.
void photo_make_folders() {
    ALLEGRO_STATE saved;
    photo_use_real_files(&saved);
    char relative[64], path[PHOTO_PATH_MAX];
    for (int folder = -1; folder < PHOTO_FOLDER_COUNT; folder++) {
        if (folder < 0)
            snprintf(relative, sizeof relative, "%s", PHOTO_ROOT);
        else
            snprintf(relative, sizeof relative, "%s%c%s", PHOTO_ROOT, SEP, PHOTO_FOLDERS[folder]);
        if (user_path(path, sizeof path, relative)) al_make_directory(path);
    }
    al_restore_state(&saved);
}

int photo_folder_of(int world) {
    return world >= 0 && world < WORLDS_WITH_FOLDERS ? world : PHOTO_FOLDER_MISC;
}

bool photo_folder_path(char *out, int size, int folder) {
    if (folder < 0 || folder >= PHOTO_FOLDER_COUNT) return false;
    char relative[64];
    snprintf(relative, sizeof relative, "%s%c%s%c", PHOTO_ROOT, SEP, PHOTO_FOLDERS[folder], SEP);
    return user_path(out, size, relative);
}

void photo_save(int world) {
    char folder[PHOTO_PATH_MAX];
    if (photo_folder_path(folder, sizeof folder, photo_folder_of(world))) {
        photo_write_or_report(folder);
        return;
    }
    errno = ENAMETOOLONG;
    perror("Cannot save bitmap ");
}

void photo_write_or_report(const char *folder) {
    if (!photo_write_file(folder)) perror("Cannot save bitmap ");
}

bool photo_format_path(char *buffer, int size, const char *folder, const char *stamp) {
    int n = snprintf(buffer, size, "%s%s.png", folder, stamp);
    return n >= 0 && n < size;
}

// The picture is the copy the present kept; the display's back buffer holds
// nothing defined once a frame has been shown, so without the copy there is
// nothing to save.
bool photo_write_file(const char *folder) {
    ALLEGRO_BITMAP *picture = photo_copy_bitmap();
    if (!picture) {
        errno = ENODATA;
        return false;
    }
    tm now{};
    clock_local_now(&now);
    char stamp[PHOTO_STAMP_CHARS + 1];
    char name[PHOTO_PATH_MAX + 32];
    if (strftime(stamp, sizeof stamp, STAMP_FORMAT, &now) != PHOTO_STAMP_CHARS ||
        !photo_format_path(name, sizeof name, folder, stamp)) {
        errno = ENAMETOOLONG;
        return false;
    }
    char temp[PHOTO_PATH_MAX + 32];
    int n = snprintf(temp, sizeof temp, "%s%s%s", folder, stamp, PHOTO_TEMP_SUFFIX);
    if (n < 0 || n >= static_cast<int>(sizeof temp)) {
        errno = ENAMETOOLONG;
        return false;
    }
    errno = 0;
    const bool ok = write_whole(picture, temp, name);
    if (!ok && errno == 0) errno = EIO;
    return ok;
}

bool photo_is_temporary(const char *name) {
    const size_t len = strlen(name), suffix = strlen(PHOTO_TEMP_SUFFIX);
    return len >= suffix && strcmp(name + len - suffix, PHOTO_TEMP_SUFFIX) == 0;
}
