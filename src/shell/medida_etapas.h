// The benchmark's view into a run: when the environment variable ZEDA_ETAPAS names a file, each
// stage that ends appends one line to it, "SEGUNDOS RSS_MB PICO_MB NOMBRE", the seconds counted
// from the process's start, the resident and peak resident memory of the process at that moment.
// Without the variable a mark costs one test of a flag. Any thread may mark.
#pragma once

namespace zeda {

void MarcarEtapa(const char* nombre);

}  // namespace zeda
