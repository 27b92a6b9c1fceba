#pragma once
// Writing whole files safely: the new content goes to a temporary file beside the target, is
// flushed to disk and then renamed over the target, so that a full disk, a crash or a failed
// write never leaves a truncated file behind.
#include <string>
#include <string_view>

// Writes bytes as the new content of fileName. A symbolic link is followed (the file it points
// to gets the content, the link stays); a new file gets the usual permissions, a replaced one
// keeps its own. An existing file without write permission is left as it is and the write
// fails. On failure the target is untouched, no temporary file is left, and err holds the
// reason in German.
bool WriteFileAtomic(const std::string& fileName, std::string_view bytes, std::string& err);

// Reads the whole file into bytes. False, with bytes unchanged and the reason in German in err,
// when it cannot be opened or read.
bool ReadFileBytes(const std::string& fileName, std::string& bytes, std::string& err);

// The file a chain of symbolic links ends at (the name itself when it is no link).
std::string LinkZiel(const std::string& fileName);

// True for an existing regular file that carries no write permission at all, or that this
// process may not write.
bool SchreibGeschuetzt(const std::string& fileName);
