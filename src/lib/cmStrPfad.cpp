/*
 * Takes file names apart into folder, name and extension, puts them together again and shortens
 * long paths for display, working on the text alone. FilePathOf and FileNameOf cut at the same
 * delimiter, so their results joined give the input back. The extension functions rest on HatExt,
 * and KurzPfad removes folders from the end of the path until the text fits.
 */
#include "cmString.h"

#include "cmAnsi.h"

// ---------------------------------------------------------------------------------------------
// File names and paths
// ---------------------------------------------------------------------------------------------

namespace {

constexpr std::string_view cFolderDelims = "\\/";
// The colon ends a drive but is no folder delimiter: "C:a.txt" splits into "C:" and "a.txt", while
// AddPathDelim still turns "C:" into "C:\".
constexpr std::string_view cNameDelims = "\\/:";

// The folder delimiter a path uses: the kind of its last delimiter; "\" behind a bare drive, and
// "/" (the platform's own) when it has none at all.
char PathDelimOf(std::string_view path)
{
    const auto p = path.find_last_of(cFolderDelims);
    if (p != std::string_view::npos) return path[p];
    return path.find(':') != std::string_view::npos ? '\\' : '/';
}

} // namespace

bool HatExt(std::string_view name, std::size_t& pos)
{
    const auto dot = name.rfind('.');
    // pos is the index behind the last dot, or 0 without one, and is set even when the result is
    // false: "a.b/c" gives 2 and false, because the dot belongs to a folder.
    pos = dot == std::string_view::npos ? 0 : dot + 1;
    return pos > 0 && name.find_first_of(cFolderDelims, dot) == std::string_view::npos;
}

std::string ChangeExt(std::string_view name, std::string_view ext)
{
    if (name.empty()) return {};
    std::size_t pos = 0;
    const bool has = HatExt(name, pos);
    if (ext.empty()) return std::string(has ? name.substr(0, pos - 1) : name);
    // The old dot is kept, so ext comes without one: "a.txt" with "bak" gives "a.bak".
    std::string r(has ? name.substr(0, pos) : name);
    if (!has) r += '.';
    r += ext;
    return r;
}

std::string RemoveExt(std::string_view name)
{
    return ChangeExt(name, {});
}

std::string FileNameOf(std::string_view name)
{
    const auto p = name.find_last_of(cNameDelims);
    return std::string(p == std::string_view::npos ? name : name.substr(p + 1));
}

std::string FileNameNoExt(std::string_view name)
{
    return RemoveExt(FileNameOf(name));
}

std::string FilePathOf(std::string_view name)
{
    const auto p = name.find_last_of(cNameDelims);
    return p == std::string_view::npos ? std::string() : std::string(name.substr(0, p + 1));
}

std::string FileExtNoDot(std::string_view name)
{
    const std::string file = FileNameOf(name);
    const auto dot = file.rfind('.');
    // A name whose only dot is its first character has no extension here, although HatExt accepts
    // it.
    if (dot == std::string::npos || dot == 0) return {};
    return file.substr(dot + 1);
}

std::string AddPathDelim(std::string_view path)
{
    std::string r(path);
    // An empty path stays empty, so PathPlusFile with no folder returns the bare file name instead
    // of one under the root.
    if (r.empty() || cFolderDelims.find(r.back()) != std::string_view::npos) return r;
    r += PathDelimOf(path);
    return r;
}

std::string PathPlusFile(std::string_view path, std::string_view file)
{
    return AddPathDelim(path) + std::string(file);
}

std::string KurzPfad(std::string_view path, int n, bool keepDir)
{
    if (path.empty()) return {};
    const auto len = static_cast<long long>(Utf8Length(path));
    std::string dir = FilePathOf(path);
    // n counts characters, not bytes. A path that fits, a limit of 9 or less and a name without a
    // folder come back unchanged.
    if (n >= len || n <= 9 || dir.empty()) return std::string(path);

    const char delim = PathDelimOf(path);
    const std::string up = std::string("..") + delim;
    std::string file = FileNameOf(path);
    std::string t;
    bool firstRound = true;
    do {
        // The delimiter in front of the one that ends dir.
        const auto k = dir.size() < 2 ? std::string::npos : dir.find_last_of(cFolderDelims, dir.size() - 2);
        // Must run before dir is cut, while dir still ends with the folder to keep. With n = 20,
        // "C:\aaa\bbb\ccc\file.txt" becomes "C:\aaa\..\file.txt", or "C:\..\ccc\file.txt" with
        // keepDir.
        if (firstRound && keepDir) file = dir.substr(k == std::string::npos ? 0 : k + 1) + file;
        firstRound = false;
        dir = k == std::string::npos ? std::string() : dir.substr(0, k + 1);
        t = dir + up + file;
    } while (static_cast<long long>(Utf8Length(t)) > n && !dir.empty());
    if (!dir.empty()) return t; // dir begins with the drive of the path, when it has one

    // Every folder is gone: the drive (or root) stays in front.
    std::string_view drive = path.substr(0, 3);
    // "C:\" stays whole and "/us" is cut to "/". The text built from it is returned even when it
    // is longer than n.
    const auto d = drive.find_first_of(cFolderDelims);
    if (d != std::string_view::npos) drive = drive.substr(0, d + 1);
    return std::string(drive) + up + file;
}
