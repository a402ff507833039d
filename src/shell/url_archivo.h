// File URLs for the libraries that take a URL instead of a path (the office, the desktop's
// opener). A folder may be named with bytes that are not UTF-8 (a name in Latin-1 from an older
// system); the usual conversions read the path as UTF-8 and lose them, and the file is then not
// found. Here every byte outside the URL's unreserved characters is percent-encoded on its own,
// so the URL names exactly the bytes on disk.
#pragma once

#include <filesystem>
#include <string>

namespace zeda {

//! "file://" and the absolute path, percent-encoded byte by byte.
std::string UrlArchivo(const std::filesystem::path& ruta);

}  // namespace zeda
