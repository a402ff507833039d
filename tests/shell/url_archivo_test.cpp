// File URLs name exactly the bytes of the path, whatever its folders are named in.
#include "shell/url_archivo.h"

#include <gtest/gtest.h>

namespace zeda {
namespace {

TEST(UrlArchivo, EveryByteOfThePathIsKept) {
  struct Caso {
    const char* ruta;
    const char* url;
  } casos[] = {
      {"/tmp/app/MODELOA1.XLS", "file:///tmp/app/MODELOA1.XLS"},
      // A folder named in Latin-1: each byte on its own, not read as UTF-8.
      {"/tmp/nu8-\xE9\xF1-app/REPORTES_REMUN", "file:///tmp/nu8-%E9%F1-app/REPORTES_REMUN"},
      {"/tmp/a\xC3\xB1o/x", "file:///tmp/a%C3%B1o/x"},
      // What a URL would read as its own syntax.
      {"/tmp/con blanco/100%/a#b?c", "file:///tmp/con%20blanco/100%25/a%23b%3Fc"},
  };
  for (const Caso& c : casos) EXPECT_EQ(UrlArchivo(c.ruta), c.url) << c.ruta;
  EXPECT_EQ(UrlArchivo("relativa").substr(0, 8), "file:///");
}

}  // namespace
}  // namespace zeda
