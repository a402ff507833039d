// A declaration table's name and the record count the quality check found in it; the final
// tables compare their copies with these counts.
#pragma once

#include <string>

namespace zeda {

struct CantidadRegTablas {
  std::string NombreTabla;
  long CantidadRegistros = 0;
};

}  // namespace zeda
