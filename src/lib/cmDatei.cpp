/*
 * Reads and writes whole files and describes failures in a TDateiFehler, which Text() joins into
 * one message of place, reason and system cause. EDateiFehler carries such a record as an
 * exception, and outer levels can complete it with Ergaenze. WriteFileAtomic resolves links,
 * writes a temporary file beside the target and renames it over the target as the last step, so
 * that a failure before that leaves the old content in place. The overloads with a string error
 * call the others and pass on the joined text.
 */
#include "cmDatei.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string TDateiFehler::Text() const
{
    std::string t;
    auto teil = [&t](const std::string& s) {
        if (!t.empty()) t += ", ";
        t += s;
    };
    if (!Datei.empty()) teil("Datei " + Datei);
    if (Zeile > 0) teil("Zeile " + std::to_string(Zeile));
    if (!Abschnitt.empty()) teil("Abschnitt [" + Abschnitt + "]");
    if (!Key.empty()) teil("Key " + Key);
    if (!Wert.empty()) teil("Wert '" + Wert + "'");
    t += t.empty() ? Grund : ": " + Grund;
    if (!System.empty()) t += " (" + System + ")";
    return t;
}

// The base class is initialised first, so it reads Grund before ursache is moved into the member.
EDateiFehler::EDateiFehler(TDateiFehler ursache)
    : std::runtime_error(ursache.Grund), FUrsache(std::move(ursache)), FText(FUrsache.Text())
{
}

EDateiFehler::EDateiFehler(const std::string& grund) : EDateiFehler(TDateiFehler{.Grund = grund}) {}

EDateiFehler::EDateiFehler(std::string_view key, std::string_view wert, const std::string& grund)
    : EDateiFehler(TDateiFehler{.Key = std::string(key), .Wert = std::string(wert), .Grund = grund})
{
}

// Fields that are already set stay, so the level nearest to the error wins. The joined text is
// kept in FText and must be rebuilt after the change.
void EDateiFehler::Ergaenze(std::string_view abschnitt, std::string_view datei, int zeile)
{
    if (FUrsache.Abschnitt.empty()) FUrsache.Abschnitt = abschnitt;
    if (FUrsache.Datei.empty()) FUrsache.Datei = datei;
    if (FUrsache.Zeile <= 0) FUrsache.Zeile = zeile;
    FText = FUrsache.Text();
}

void LogFehler(const TDateiFehler& fehler)
{
    std::cerr << "Drenova: " << fehler.Text() << std::endl;
}

std::string MitSystemGrund(const std::string& text, const TDateiFehler& fehler)
{
    return fehler.System.empty() ? text : text + "\n" + fehler.System;
}

std::string SystemGrund(int err)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "Auf dem Datenträger ist nicht genug Platz frei.";
    case EACCES:
    case EPERM:
        return "Keine Berechtigung zum Schreiben.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    case ENOENT:
    case ENOTDIR:
        return "Der Ordner existiert nicht.";
    case EIO:
        return "Ein- oder Ausgabefehler des Datenträgers.";
    default:
        return "Systemfehler " + std::to_string(err) + " (" + std::strerror(err) + ").";
    }
}

// Follows symbolic links to the name of the real file, because a rename onto the link would
// replace the link itself. A relative target counts from the folder of its link: /a/l pointing to
// ../b/x gives /a/../b/x. The limit of 40 steps ends circular links, and on an error the name
// reached so far is returned.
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
    // A missing file or something other than a regular file does not count as protected, so new
    // files can be created.
    if (::stat(fileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // The mode bits are tested as well, because access() grants root writing even to a file
    // without write permission.
    return (st.st_mode & 0222) == 0 || ::access(fileName.c_str(), W_OK) != 0;
}

bool WriteFileAtomic(const std::string& fileName, std::string_view bytes, TDateiFehler& err)
{
    err = TDateiFehler{.Datei = fileName};
    if (fileName.empty()) {
        err.Grund = "Kein Dateiname angegeben";
        return false;
    }
    const std::string target = LinkZiel(fileName);
    // A write-protected file keeps its content: the rename below needs only the folder's
    // permission and would replace it all the same.
    if (SchreibGeschuetzt(target)) {
        err.Grund = "Datei ist schreibgeschützt";
        err.System = "Die Datei ist schreibgeschützt.";
        return false;
    }

    // A new file beside the target (same folder, so that the rename stays on one file system).
    static std::atomic<unsigned> counter{0};
    std::string tmpName;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        // Process id and counter keep processes and threads apart, and O_EXCL refuses a name that
        // still exists. Just that case is tried again with the next number; other errors end the
        // loop at once.
        tmpName = target + ".~" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
        fd = ::open(tmpName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        err.Grund = "Datei kann nicht erstellt werden";
        err.System = SystemGrund(errno);
        return false;
    }

    auto fail = [&](const char* what) {
        // errno is saved first, since the calls below can overwrite it.
        const int e = errno;
        err.Grund = std::string("Datei ") + what;
        err.System = SystemGrund(e);
        if (fd >= 0) ::close(fd);
        ::unlink(tmpName.c_str());
        return false;
    };

    struct stat old {};
    // The new file takes over the permissions of the one it replaces; otherwise it would have the
    // default ones.
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return fail("kann nicht geschrieben werden");
        }
        // write() may accept fewer bytes than offered, so the loop goes on behind those already
        // written.
        done += static_cast<size_t>(w);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name with
    // incomplete content.
    if (::fsync(fd) != 0) return fail("kann nicht geschrieben werden");
    const int rc = ::close(fd);
    // Marks the descriptor as closed, so that fail does not close it a second time.
    fd = -1;
    if (rc != 0) return fail("kann nicht geschrieben werden");
    if (std::rename(tmpName.c_str(), target.c_str()) != 0) return fail("kann nicht ersetzt werden");
    return true;
}

bool WriteFileAtomic(const std::string& fileName, std::string_view bytes, std::string& err)
{
    TDateiFehler f;
    if (WriteFileAtomic(fileName, bytes, f)) return true;
    err = f.Text();
    return false;
}

bool ReadFileBytes(const std::string& fileName, std::string& bytes, TDateiFehler& err)
{
    err = TDateiFehler{.Datei = fileName};
    std::FILE* f = std::fopen(fileName.c_str(), "rb");
    if (!f) {
        err.Grund = "Datei kann nicht geöffnet werden";
        err.System = SystemGrund(errno);
        return false;
    }
    std::string b;
    char buf[65536];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0)
        b.append(buf, got);
    // fread returns 0 at the end of the file as well as on an error, and ferror tells them apart.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        err.Grund = "Datei kann nicht gelesen werden";
        return false;
    }
    // bytes is assigned after a complete read, so it keeps its old content on failure.
    bytes = std::move(b);
    return true;
}

bool ReadFileBytes(const std::string& fileName, std::string& bytes, std::string& err)
{
    TDateiFehler f;
    if (ReadFileBytes(fileName, bytes, f)) return true;
    err = f.Text();
    return false;
}
