/*
 * Finds the folders for shipped data and for the player's own files, and reads and writes whole
 * files. Both folders live in function-level statics and are worked out on first use. The data
 * folder then stays until set_data_dir() replaces it, while set_user_dir_name() clears the user
 * folder so that the next user_dir() works it out again. data_path() turns a reference into a path
 * under data_dir(). Web builds use mounted folders and run small scripts in the page for storage
 * and packages.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#ifndef HOP_DEFAULT_ASSETS
#define HOP_DEFAULT_ASSETS "assets"
#endif

namespace eng {

namespace {
constexpr const char* DATA_FOLDER = "hop-courier";

std::string env_or_empty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

fs::path& data_dir_storage() {
    static fs::path dir = [] {
#ifdef __EMSCRIPTEN__
        if (std::string env = env_or_empty("HOP_DATA_DIR"); !env.empty()) return fs::path(env);
        // The page's data package is mounted here (web/shell.html).
        return fs::path("/assets");
#else
        std::error_code ec;
        // If the link can't be read, exe is empty and the folders beside the program are skipped.
        return locate_data_dir({.env_dir = env_or_empty("HOP_DATA_DIR"),
                                .exe = fs::read_symlink("/proc/self/exe", ec),
                                .xdg_dirs = env_or_empty("XDG_DATA_DIRS"),
                                .built_in = HOP_DEFAULT_ASSETS});
#endif
    }();
    return dir;
}

std::string& app_name() {
    static std::string name = "hop-courier";
    return name;
}

fs::path& user_dir_storage() {
    static fs::path dir;
    return dir;
}
}  // namespace

fs::path locate_data_dir(const DataDirHints& hints) {
    // An explicit folder wins without a check that it exists.
    if (!hints.env_dir.empty()) return fs::path(hints.env_dir);
    std::error_code ec;
    auto usable = [&ec](const fs::path& p) { return !p.empty() && fs::is_directory(p, ec); };
    if (!hints.exe.empty()) {
        // This is two levels up from the program: /usr/bin/game gives /usr, so DATA_FOLDER under
        // /usr/share is tried before /usr/assets.
        const fs::path prefix = hints.exe.parent_path().parent_path();
        for (fs::path beside : {prefix / "share" / DATA_FOLDER, prefix / "assets"})
            if (usable(beside)) return beside;
    }
    std::string_view dirs = hints.xdg_dirs.empty() ? std::string_view("/usr/local/share:/usr/share")
                                                   : std::string_view(hints.xdg_dirs);
    while (!dirs.empty()) {
        const size_t colon = dirs.find(':');
        // With no colon left, substr takes the rest and the loop ends. For /a::b:/c only /a and /c
        // are tried.
        const std::string_view one = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        // Relative entries are invalid in XDG_DATA_DIRS and are ignored.
        if (one.empty() || one.front() != '/') continue;
        if (fs::path p = fs::path(one) / DATA_FOLDER; usable(p)) return p;
    }
    return hints.built_in;
}

const fs::path& data_dir() {
    return data_dir_storage();
}
void set_data_dir(fs::path dir) {
    data_dir_storage() = std::move(dir);
}

std::optional<fs::path> data_path(std::string_view ref) {
    std::string s(ref);
    if (s.rfind("res://", 0) == 0) s = s.substr(6);
    fs::path p(s);
    if (s.empty() || p.is_absolute() || p.has_root_name()) return std::nullopt;
    for (const auto& part : p) {
        if (part == "..") return std::nullopt;
    }
    auto it = p.begin();
    if (it != p.end() && *it == "assets") {
        fs::path rest;
        for (++it; it != p.end(); ++it)
            rest /= *it;
        p = rest;
    }
    if (p.empty()) return std::nullopt;
    return data_dir() / p;
}

const fs::path& user_dir() {
    fs::path& dir = user_dir_storage();
    if (dir.empty()) {
#ifdef __EMSCRIPTEN__
        // Browser storage (IndexedDB) is mounted on /user before main runs.
        dir = fs::path("/user") / app_name();
#else
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg)
            dir = fs::path(xdg) / app_name();
        else if (home && *home)
            dir = fs::path(home) / ".local" / "share" / app_name();
        else
            dir = fs::temp_directory_path() / app_name();
#endif
        std::error_code ec;
        fs::create_directories(dir, ec);
        // The path is kept even so; later calls return it without trying again.
        if (ec) log_warn("cannot create " + dir.string() + ": " + ec.message());
    }
    return dir;
}

void set_user_dir_name(std::string_view name) {
    app_name() = std::string(name);
    user_dir_storage().clear();
}

std::optional<std::string> read_text(const fs::path& path, std::string* why) {
    auto fail = [why](int err) -> std::optional<std::string> {
        if (why) *why = std::strerror(err);
        return std::nullopt;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    std::string text;
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            // A signal cut in before any data came, so the read is tried again.
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return fail(err);
        }
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

// Writes to a temporary file beside the target and renames it over the target at the end, so
// readers see the old text or the new, not a part. Each failure after the temporary file is
// created removes it and leaves the target as it was.
bool write_text_atomic(const fs::path& path, std::string_view text) {
    fs::path tmp = path;
    tmp += ".tmp";
    auto fail = [&](const char* step, int err) {
        std::error_code ec;
        fs::remove(tmp, ec);
        log_warn("cannot write " + path.string() + ": " + step + ": " + std::strerror(err));
        return false;
    };
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Nothing was created, so there is nothing to remove either.
        log_warn("cannot write " + path.string() + ": cannot create " + tmp.filename().string() +
                 ": " + std::strerror(errno));
        return false;
    }
    // write() may take only part of the text, so p moves on by what was taken.
    for (const char *p = text.data(), *end = p + text.size(); p < end;) {
        ssize_t n = ::write(fd, p, static_cast<size_t>(end - p));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns zero sets no errno, so it is reported as a full disk.
            int err = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return fail("write", err);
        }
        p += n;
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // empty file.
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return fail("flush", err);
    }
    if (::close(fd) != 0) return fail("close", errno);
    if (std::rename(tmp.c_str(), path.c_str()) != 0) return fail("rename", errno);
#ifdef __EMSCRIPTEN__
    // The page's storage lives in memory until it is copied to IndexedDB;
    // copy now so the file survives a reload or a closed tab.
    emscripten_run_script("if (Module.hopSyncUser) Module.hopSyncUser()");
#endif
    return true;
}

bool data_package_ready([[maybe_unused]] std::string_view name) {
#ifdef __EMSCRIPTEN__
    // Package names are plain words; anything else could not be one.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    // A page without the hook answers 1, so its packages count as ready. The name goes into quoted
    // script text, which is why the check above admits only letters, digits and underscores.
    std::string ask = "Module.hopPackageReady ? (Module.hopPackageReady('" + std::string(name) +
                      "') ? 1 : 0) : 1";
    return emscripten_run_script_int(ask.c_str()) != 0;
#else
    return true;
#endif
}

}  // namespace eng
