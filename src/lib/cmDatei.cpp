#include "cmDatei.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string LinkZiel(const std::string& fileName)
{
    namespace fs = std::filesystem;
    fs::path p = fileName;
    for (int tiefe = 0; tiefe < 40; ++tiefe) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) break;
        fs::path ziel = fs::read_symlink(p, ec);
        if (ec) break;
        p = ziel.is_relative() ? p.parent_path() / ziel : ziel;
    }
    return p.string();
}

bool SchreibGeschuetzt(const std::string& fileName)
{
    struct stat st {};
    if (::stat(fileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return (st.st_mode & 0222) == 0 || ::access(fileName.c_str(), W_OK) != 0;
}

bool WriteFileAtomic(const std::string& fileName, std::string_view bytes, std::string& err)
{
    if (fileName.empty()) {
        err = "Kein Dateiname angegeben";
        return false;
    }
    const std::string target = LinkZiel(fileName);
    // A write-protected file keeps its content: the rename below needs only the folder's
    // permission and would replace it all the same.
    if (SchreibGeschuetzt(target)) {
        err = "Datei " + fileName + " ist schreibgeschützt";
        return false;
    }

    // A new file beside the target (same folder, so that the rename stays on one file system).
    static std::atomic<unsigned> counter{0};
    std::string tmpName;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tmpName = target + ".~" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
        fd = ::open(tmpName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        err = "Datei " + fileName + " kann nicht erstellt werden: " + std::strerror(errno);
        return false;
    }

    auto fail = [&](const char* what) {
        err = "Datei " + fileName + " " + what + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        ::unlink(tmpName.c_str());
        return false;
    };

    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return fail("kann nicht geschrieben werden");
        }
        done += static_cast<size_t>(w);
    }
    if (::fsync(fd) != 0) return fail("kann nicht geschrieben werden");
    const int rc = ::close(fd);
    fd = -1;
    if (rc != 0) return fail("kann nicht geschrieben werden");
    if (std::rename(tmpName.c_str(), target.c_str()) != 0) return fail("kann nicht ersetzt werden");
    return true;
}

bool ReadFileBytes(const std::string& fileName, std::string& bytes, std::string& err)
{
    std::FILE* f = std::fopen(fileName.c_str(), "rb");
    if (!f) {
        err = "Datei " + fileName + " kann nicht geöffnet werden: " + std::strerror(errno);
        return false;
    }
    std::string b;
    char buf[65536];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0)
        b.append(buf, got);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        err = "Datei " + fileName + " kann nicht gelesen werden";
        return false;
    }
    bytes = std::move(b);
    return true;
}
