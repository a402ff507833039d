// zeda-ddjj: the desktop program.
#include <cstdio>

int main() {
  std::puts(
      "ZEDA DDJJ: el programa de escritorio todavía no está construido.\n"
      "Por ahora están el núcleo y el programa de línea de órdenes zeda-ddjj-cli.");
  return 0;
}
