// cmVCLBase: the desktop helpers that need no window toolkit: files and folders, the per-user
// folders, the registry value of the sibling program, today's date, and pictures in memory (white,
// grey, Windows bitmap files). The helpers that need Qt (controls, grids, the shell, JPEG) are in
// ui/cmVCL.h.
//
// On Linux the registry is a small ini file: the values of HKEY_CURRENT_USER live in
// "<config folder>/Ostrel-Software/registry.ini" (config folder: XDG_CONFIG_HOME, else
// ~/.config), those of HKEY_LOCAL_MACHINE in "/etc/xdg/Ostrel-Software/registry.ini"; the
// registry key is the section (e.g. [Software\Ostrel-Software\Flox]) and the value name the key,
// both without regard to letter case.
#pragma once

#include "cmDatei.h" // WriteFileAtomic
#include "plCanvas.h"

#include <cstdint>
#include <string>
#include <string_view>

// ---------------------------------------------------------------------------------------------
// Files and folders
// ---------------------------------------------------------------------------------------------

// True when the name is not blank, the file exists (a folder is no file) and can be examined.
bool FileOk(std::string_view fileName);
// True when the name is not empty and names an existing folder.
bool DirOk(std::string_view dir);
// Creates the folder with all missing parents; true when it exists afterwards.
bool ForceDir(std::string_view dir);

// The per-user data folder with a trailing delimiter: APPDATA when it is set, else the user's
// config folder.
std::string AppDataDir();
// The user's config folder (XDG_CONFIG_HOME, else ~/.config) with a trailing delimiter.
std::string ConfigDir();
// Today's date as "dd.mm.yy".
std::string HeuteStr();
void NoOp();

// ---------------------------------------------------------------------------------------------
// Registry
// ---------------------------------------------------------------------------------------------

using HKEY = std::uint32_t;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

// The string value valueName under key of the root key; empty when the key, the value or the
// file does not exist.
std::string ReadRegStr(HKEY rootKey, std::string_view key, std::string_view valueName);
// The file that holds the values of a root key (empty for an unknown root key).
std::string RegistryFile(HKEY rootKey);
// Puts another file in place of a root key's file (tests); an empty name restores the default.
void SetRegistryFile(HKEY rootKey, std::string fileName);

// ---------------------------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------------------------

// Fills the whole bitmap white.
void ClearBitmap(TPlBitmap& bmp);
// Makes the bitmap 24 bits per pixel with every pixel's three channels replaced by their integer
// mean ((R + G + B) div 3). Rows of more than 32768 pixels raise std::range_error.
void GrauBitmap(TPlBitmap& bmp);
// The bitmap as the bytes of a Windows bitmap file: 24 bits per pixel, rows bottom-up, each
// padded to a multiple of 4 bytes, 96 pixels per inch.
std::string BmpFileBytes(const TPlBitmap& bmp);
// Writes the bitmap as a Windows bitmap file; a failed write raises std::runtime_error.
void SaveAsBmp(const TPlBitmap& bmp, const std::string& fileName);
