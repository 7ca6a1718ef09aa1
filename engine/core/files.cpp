#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#ifndef HOP_DEFAULT_ASSETS
#define HOP_DEFAULT_ASSETS "assets"
#endif

namespace eng {

namespace {
fs::path& data_dir_storage() {
    static fs::path dir = [] {
        if (const char* env = std::getenv("HOP_DATA_DIR"); env && *env) return fs::path(env);
#ifdef __EMSCRIPTEN__
        // The page's data package is mounted here (web/shell.html).
        return fs::path("/assets");
#else
        return fs::path(HOP_DEFAULT_ASSETS);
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
        if (ec) log_warn("cannot create " + dir.string() + ": " + ec.message());
    }
    return dir;
}

void set_user_dir_name(std::string_view name) {
    app_name() = std::string(name);
    user_dir_storage().clear();
}

std::optional<std::string> read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool write_text_atomic(const fs::path& path, std::string_view text) {
    fs::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = text.data();
    size_t left = text.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        std::error_code ec;
        fs::remove(tmp, ec);
        log_warn("cannot write " + path.string());
    }
#ifdef __EMSCRIPTEN__
    // The page's storage lives in memory until it is copied to IndexedDB;
    // copy now so the file survives a reload or a closed tab.
    if (ok) emscripten_run_script("if (Module.hopSyncUser) Module.hopSyncUser()");
#endif
    return ok;
}

bool data_package_ready([[maybe_unused]] std::string_view name) {
#ifdef __EMSCRIPTEN__
    // Package names are plain words; anything else could not be one.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    std::string ask = "Module.hopPackageReady ? (Module.hopPackageReady('" + std::string(name) +
                      "') ? 1 : 0) : 1";
    return emscripten_run_script_int(ask.c_str()) != 0;
#else
    return true;
#endif
}

}  // namespace eng
