// File URLs that keep every byte of the path.
#include "shell/url_archivo.h"

#include <string_view>

namespace zeda {

std::string UrlArchivo(const std::filesystem::path& ruta) {
  // The characters a URL's path carries as they are, in the form the office gives its own URLs
  // (the name of the socket that guards its profile is a digest of that form).
  static constexpr std::string_view kSinEscape = "-._~!$&'()*+,;=:@/";
  static constexpr char kCifras[] = "0123456789ABCDEF";
  std::error_code ec;
  const std::filesystem::path absoluta = std::filesystem::absolute(ruta, ec);
  std::string url = "file://";
  for (unsigned char c : absoluta.native()) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
        kSinEscape.find(static_cast<char>(c)) != std::string_view::npos) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kCifras[c >> 4];
      url += kCifras[c & 15];
    }
  }
  return url;
}

}  // namespace zeda
