// A package entry's bytes deflated on every core of the machine: the file is cut into pieces of
// a megabyte, each deflated on its own with the 32 KB before it as the dictionary and ended on a
// byte boundary, so the pieces joined are one deflate stream that any reader inflates as usual.
// libzip takes the stream as already compressed and only encrypts it; the entry holds the same
// bytes as one deflated in a single pass.
#pragma once

#include <zip.h>

#include <filesystem>

namespace zeda {

//! A source for `zip_file_add` of the file at `ruta`, deflated at level 6 ahead of the reading
//! by as many threads as the machine has cores (the pieces waiting are bounded, so memory does
//! not grow with the file). Nothing on failure, with `error` set.
zip_source_t* FuenteDeflateParalela(zip_t* zip, const std::filesystem::path& ruta,
                                    zip_error_t* error);

}  // namespace zeda
