// How a verification ended, the one outcome the run's driver, the "&Verificar" press and the
// front ends speak of.
#pragma once

namespace zeda {

enum class Desenlace {
  NoEmpezo,        //!< another run worked in the application folder, or the header, an entry
                   //!< check or the employer check stopped it
  ConErrores,      //!< the run found errors and wrote the error report
  SinErrores,      //!< declaration, workbook, final tables and package all in place
  SinEnvio,        //!< the declaration report is in place, but not the rest (its message says why)
  NoSePudoGrabar,  //!< a file could not be written (full disk, no permission); nothing was kept
};

}  // namespace zeda
