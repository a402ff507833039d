#!/bin/bash
# The Debian package: built with cpack, inspected with dpkg-deb and lintian, laid out by
# `cmake --install` exactly as it carries, its manual pages read with man, unpacked into a
# throw-away root and run through its launchers with a throw-away HOME on a generated
# declaration; a second unpacking of a newer version keeps what the user's folder holds.
set -euo pipefail
construccion=$1 generador=$2 version=$3 fuentes=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falla() { echo "FALLA: $*" >&2; exit 1; }

(cd "$construccion" && cpack -G DEB -B "$tmp/deb" > /dev/null)
deb=$(ls "$tmp"/deb/zeda-ddjj_*_amd64.deb)
[ "$(basename "$deb")" = "zeda-ddjj_${version}_amd64.deb" ] || falla "nombre del paquete $(basename "$deb")"

contenido=$(dpkg-deb -c "$deb")
for f in ./usr/bin/zeda-ddjj ./usr/bin/zeda-ddjj-cli ./usr/lib/zeda-ddjj/zeda-ddjj ./usr/lib/zeda-ddjj/zeda-ddjj-cli \
         ./usr/lib/zeda-ddjj/libzeda_oficina.so ./usr/share/zeda-ddjj/MODELODA.DBF ./usr/share/zeda-ddjj/MODELOA1.XLS \
         ./usr/share/zeda-ddjj/AYUDA.HLP ./usr/share/applications/zeda-ddjj.desktop \
         ./usr/share/icons/hicolor/scalable/apps/zeda-ddjj.svg ./usr/share/icons/hicolor/48x48/apps/zeda-ddjj.png \
         ./usr/share/icons/hicolor/64x64/apps/zeda-ddjj.png ./usr/share/icons/hicolor/128x128/apps/zeda-ddjj.png \
         ./usr/share/icons/hicolor/256x256/apps/zeda-ddjj.png ./usr/share/metainfo/invalid.zeda.ddjj.metainfo.xml; do
  grep -q " $f\$" <<< "$contenido" || falla "falta $f en el paquete"
done
control=$(dpkg-deb -I "$deb")
for campo in "Package: zeda-ddjj" "Version: $version" "Architecture: amd64"; do
  grep -q "$campo" <<< "$control" || falla "control sin '$campo'"
done
# A relation field's entries, one a line, without versions: "a (>= 1) | b" gives "a | b".
entradas() { dpkg-deb -f "$deb" "$1" | tr ',' '\n' | sed -E 's/ *\([^)]*\)//g; s/^ +//; s/ +$//'; }
tiene() { entradas "$1" | grep -qxF "$2" || falla "$1 sin '$2': $(dpkg-deb -f "$deb" "$1")"; }
# What no link shows (what the programs link is checked below, from the unpacked files).
for dep in qt6-translations-l10n xdg-utils; do tiene Depends "$dep"; done
# Without the office no declaration can be completed: the package depends on it (the one without
# windows is enough) and on what the office adapter needs at run time, the UNO libraries it links
# and the runtime whose registries it reads.
tiene Depends "libreoffice-calc-nogui | libreoffice-calc"
for dep in libuno-sal3 libuno-cppu3 libuno-cppuhelpergcc3-3 ure; do tiene Depends "$dep"; done
# The windowed office shows the workbooks; with the database drivers Calc writes .dbf tables.
tiene Recommends libreoffice-calc
tiene Suggests libreoffice-base-drivers
grep -q "Categories=Office;Finance;" <<< "$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/zeda-ddjj.desktop)" \
  || falla "entrada de menú sin categoría"

raiz="$tmp/raiz"
dpkg -x "$deb" "$raiz"
# What a Debian developer runs first: no error, and every warning fixed or overridden with its
# reason (packaging/lintian-overrides).
lintian --fail-on error,warning --tag-display-limit 0 --display-info "$deb" > "$tmp/lintian.txt" 2>&1 \
  || { cat "$tmp/lintian.txt"; falla "lintian"; }
# Built with the distribution's hardening: lintian notes none missing, and hardening-check finds
# fortified functions, the stack protector, read-only relocations bound at start and PIE. Its
# control-flow check looks for the IBT/SHSTK mark, which no executable linked on Debian 12 can
# carry (the C library's start files Scrt1.o and crti.o have none): it is left out.
! grep -E "hardening-no-" "$tmp/lintian.txt" || falla "lintian echa en falta el endurecimiento"
for programa in zeda-ddjj zeda-ddjj-cli; do
  hardening-check --nocfprotection "$raiz/usr/lib/zeda-ddjj/$programa" > "$tmp/endurecido.txt" 2>&1 \
    || { cat "$tmp/endurecido.txt"; falla "hardening-check de $programa"; }
done
# What software centres list: valid AppStream metadata, its icons at every size.
appstreamcli validate --no-net "$raiz/usr/share/metainfo/invalid.zeda.ddjj.metainfo.xml" > "$tmp/appstream.txt" 2>&1 \
  || { cat "$tmp/appstream.txt"; falla "appstreamcli validate"; }
for lado in 48 64 128 256; do
  file "$raiz/usr/share/icons/hicolor/${lado}x${lado}/apps/zeda-ddjj.png" | grep -q "PNG image data, $lado x $lado" \
    || falla "el icono de $lado px no es un PNG de $lado x $lado"
done

# Both manual pages, read from the package as man reads them: no complaint from the formatter,
# every order and option the program's --help lists, the exit statuses and every setting the
# program reads (the sources name them) documented.
for pagina in zeda-ddjj zeda-ddjj-cli; do
  archivo="$raiz/usr/share/man/man1/$pagina.1.gz"
  [ -f "$archivo" ] || falla "falta la página de manual $pagina(1)"
  LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -l "$archivo" > "$tmp/$pagina.txt" 2> "$tmp/$pagina.err" \
    || falla "man -l $pagina"
  [ ! -s "$tmp/$pagina.err" ] || { cat "$tmp/$pagina.err"; falla "advertencias de man en $pagina(1)"; }
  grep -qE "^ *$pagina +- " "$tmp/$pagina.txt" || falla "$pagina(1) sin su línea de nombre"
  for seccion in SINOPSIS DESCRIPCIÓN OPCIONES "ESTADO DE SALIDA" CONFIGURACIÓN ENTORNO ARCHIVOS; do
    grep -q "^$seccion\$" "$tmp/$pagina.txt" || falla "$pagina(1) sin la sección $seccion"
  done
  for archivo in ZEDA_APP_DIR EMPLEADOR.TXT CONFIGURACION.INI; do
    grep -qF "$archivo" "$tmp/$pagina.txt" || falla "$pagina(1) no nombra $archivo"
  done
done
ayuda=$("$construccion/app/zeda-ddjj-cli" --help)
ordenes=$(sed -n '/^Órdenes:/,/^$/p' <<< "$ayuda" | awk '/^  [a-z]/ {print $1}')
grep -qx verificar <<< "$ordenes" || falla "no se leyeron las órdenes de --help"
for orden in $ordenes; do
  grep -qE "^ {7}$orden( |\$)" "$tmp/zeda-ddjj-cli.txt" || falla "zeda-ddjj-cli(1) no describe la orden $orden"
done
for opcion in $(grep -oE -- '--[a-z-]+' <<< "$ayuda" | sort -u); do
  grep -qE -- "^ +$opcion( |,|\$)" "$tmp/zeda-ddjj-cli.txt" || falla "zeda-ddjj-cli(1) no describe la opción $opcion"
done
for estado in 0 1 2 3 4 "128 \\+ señal"; do
  grep -qE "^ {7}$estado( |\$)" "$tmp/zeda-ddjj-cli.txt" || falla "zeda-ddjj-cli(1) sin el estado de salida $estado"
done
claves=$(grep -rhoE '"(planilla|formulario|ftp|fecha)\.[a-z0-9]+"' "$fuentes/src" | tr -d '"' | sort -u)
grep -qx planilla.oficina <<< "$claves" || falla "no se leyeron las claves de CONFIGURACION.INI de $fuentes/src"
for clave in $claves; do
  grep -qE "^ {7}${clave//./\\.}( |\$)" "$tmp/zeda-ddjj-cli.txt" || falla "zeda-ddjj-cli(1) no describe $clave"
  grep -qF "$clave" "$tmp/zeda-ddjj.txt" || falla "zeda-ddjj(1) no nombra $clave"
done

# The documentation Debian asks for: the copyright file in the machine-readable format and a
# changelog whose latest entry is this version.
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "$raiz/usr/share/doc/zeda-ddjj/copyright" || falla "copyright sin el formato legible por máquina"
zcat "$raiz/usr/share/doc/zeda-ddjj/changelog.gz" > "$tmp/changelog"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)" = "$version" ] \
  || falla "la última entrada de packaging/changelog no es la versión $version"

# `cmake --install` lays out the very tree the package carries: the same paths, kinds and modes.
DESTDIR="$tmp/instalado" cmake --install "$construccion" --prefix /usr > /dev/null
(cd "$tmp/instalado" && find . -mindepth 1 -printf '%M %p\n' | sort) > "$tmp/instalado.txt"
dpkg-deb -c "$deb" | awk '{print $1, $6}' | sed 's|/$||' | grep -v ' \.$' | sort > "$tmp/paquete.txt"
diff "$tmp/paquete.txt" "$tmp/instalado.txt" > "$tmp/arbol.diff" \
  || { cat "$tmp/arbol.diff"; falla "cmake --install y el paquete difieren (< paquete, > instalado)"; }

# The installed office adapter loads from where it is installed (a failure there would be hidden
# in the run below, which falls back to the build tree's adapter).
python3 -c 'import ctypes, sys; ctypes.CDLL(sys.argv[1]).zeda_iniciar_libreoffice' \
  "$raiz/usr/lib/zeda-ddjj/libzeda_oficina.so" || falla "el adaptador de LibreOffice instalado no carga"

# Every library the programs and the office adapter link comes from a package it depends on.
for elf in "$raiz"/usr/lib/zeda-ddjj/*; do
  for lib in $(objdump -p "$elf" | awk '$1 == "NEEDED" {print $2}'); do
    dueno=$(dpkg -S "/usr/lib/x86_64-linux-gnu/$lib" 2>/dev/null || dpkg -S "/lib/x86_64-linux-gnu/$lib") \
      || falla "$lib (de $(basename "$elf")) no es de ningún paquete"
    tiene Depends "${dueno%%:*}"
  done
done
export HOME="$tmp/casa"
mkdir -p "$HOME"
unset ZEDA_APP_DIR
# --help and --version answer without laying out anything, the desktop's without a display.
for programa in zeda-ddjj zeda-ddjj-cli; do
  env -u DISPLAY -u WAYLAND_DISPLAY "$raiz/usr/bin/$programa" --version | grep -q "^$programa $version " \
    || falla "$programa --version"
done
[ ! -e "$HOME/ZEDA" ] || falla "--version armó ~/ZEDA"
# First start lays out the user's folder; the employer data and a declaration are generated.
"$raiz/usr/bin/zeda-ddjj-cli" empleador --help > /dev/null
[ -f "$HOME/ZEDA/MODELODA.DBF" ] && [ -f "$HOME/ZEDA/AYUDA.HLP" ] || falla "no se armó ~/ZEDA"
"$generador" "$tmp/datos" --trabajadores 8 --app-dir "$HOME/ZEDA" > /dev/null
estado=0
"$raiz/usr/bin/zeda-ddjj-cli" verificar "$tmp/datos" --dj 15 --dj-mes 1 --fecha-servidor 15/04/2011 \
  --verificador 1234 > "$tmp/salida.txt" || estado=$?
[ "$estado" = 0 ] || { cat "$tmp/salida.txt"; falla "verificar por el lanzador terminó con $estado"; }
for f in REPORTES_OK/P10101_NV1234_0311_ON.DJ ENVIOS/P10101_1234_032011_ON.ZIP REPORTES_REMUN/P10101_NV1234_0311_ON.XLS; do
  [ -f "$HOME/ZEDA/$f" ] || falla "falta ~/ZEDA/$f"
done
# The installed command line writes a declaration's PDF without a display.
env -u DISPLAY -u WAYLAND_DISPLAY "$raiz/usr/bin/zeda-ddjj-cli" pdf "$HOME/ZEDA/REPORTES_OK/P10101_NV1234_0311_ON.DJ" \
  > /dev/null || falla "pdf por el lanzador"
[ "$(pdfinfo "$HOME/ZEDA/REPORTES_OK/P10101_NV1234_0311_ON.pdf" | grep Pages: | tr -s ' ' | cut -d' ' -f2)" = 3 ] \
  || falla "el PDF de la declaración no tiene sus tres hojas"

# A newer version over it: the installation data are refreshed, the user's files stay.
echo "mío" > "$HOME/ZEDA/REPORTES_OK/NOTA.TXT"
echo "viejo" > "$HOME/ZEDA/MODELODA.DBF"
echo "0.0.0" > "$HOME/ZEDA/.version-instalada"
dpkg -x "$deb" "$raiz"
"$raiz/usr/bin/zeda-ddjj-cli" empleador --help > /dev/null
[ "$(cat "$HOME/ZEDA/REPORTES_OK/NOTA.TXT")" = "mío" ] || falla "se perdió un archivo de REPORTES_OK"
[ -f "$HOME/ZEDA/REPORTES_OK/P10101_NV1234_0311_ON.DJ" ] && [ -f "$HOME/ZEDA/EMPLEADOR.TXT" ] || falla "se perdieron datos"
cmp -s "$HOME/ZEDA/MODELODA.DBF" "$raiz/usr/share/zeda-ddjj/MODELODA.DBF" || falla "no se renovaron los datos de instalación"
# An installation file removed from the user's folder is copied again at the next start.
rm "$HOME/ZEDA/REVMODEL.DBF"
"$raiz/usr/bin/zeda-ddjj-cli" empleador --help > /dev/null
[ -f "$HOME/ZEDA/REVMODEL.DBF" ] || falla "no se repuso un archivo de instalación"

# Another worksheet password: the form written for it with planilla-clave completes a run, and
# so it does after an upgrade that keeps the installed form, and after one that changed it.
verificar_con_clave() {
  rm -f "$HOME"/ZEDA/REPORTES_OK/*.DJ* "$HOME"/ZEDA/ENVIOS/*.ZIP "$HOME"/ZEDA/REPORTES_REMUN/*.XLS
  estado=0
  "$raiz/usr/bin/zeda-ddjj-cli" verificar "$tmp/datos" --dj 15 --dj-mes 1 --fecha-servidor 15/04/2011 \
    --verificador 1234 > "$tmp/salida.txt" || estado=$?
  [ "$estado" = 0 ] && [ -f "$HOME/ZEDA/REPORTES_REMUN/P10101_NV1234_0311_ON.XLS" ] \
    || { cat "$tmp/salida.txt"; falla "$1: verificar terminó con $estado"; }
}
printf 'planilla.clave=otraclave\r\n' > "$HOME/ZEDA/CONFIGURACION.INI"
estado=0
"$raiz/usr/bin/zeda-ddjj-cli" verificar "$tmp/datos" --dj 15 --dj-mes 1 --fecha-servidor 15/04/2011 \
  --verificador 1234 > "$tmp/salida.txt" || estado=$?
[ "$estado" = 3 ] && grep -q "zeda-ddjj-cli planilla-clave" "$tmp/salida.txt" \
  || { cat "$tmp/salida.txt"; falla "otra clave sin formulario: $estado"; }
"$raiz/usr/bin/zeda-ddjj-cli" planilla-clave > "$tmp/salida.txt" || { cat "$tmp/salida.txt"; falla "planilla-clave"; }
cmp -s "$HOME/ZEDA/.MODELOA1.ORIGEN" "$raiz/usr/share/zeda-ddjj/MODELOA1.XLS" || falla "planilla-clave sin su origen"
verificar_con_clave "formulario con otra clave"
cp "$HOME/ZEDA/MODELOA1.XLS" "$tmp/escrito.xls"
echo "0.0.0" > "$HOME/ZEDA/.version-instalada"
dpkg -x "$deb" "$raiz"
verificar_con_clave "actualización con el mismo formulario"
cmp -s "$HOME/ZEDA/MODELOA1.XLS" "$tmp/escrito.xls" || falla "la actualización no conservó el formulario escrito"
echo "0.0.0" > "$HOME/ZEDA/.version-instalada"
echo "formulario de la versión anterior" > "$HOME/ZEDA/.MODELOA1.ORIGEN"
verificar_con_clave "actualización con otro formulario"
cmp -s "$HOME/ZEDA/.MODELOA1.ORIGEN" "$raiz/usr/share/zeda-ddjj/MODELOA1.XLS" \
  || falla "la actualización no escribió el formulario nuevo"

# ZEDA_APP_DIR names another folder.
ZEDA_APP_DIR="$tmp/otra" "$raiz/usr/bin/zeda-ddjj-cli" empleador --help > /dev/null
[ -f "$tmp/otra/REVMODEL.DBF" ] || falla "ZEDA_APP_DIR no se respetó"
echo "paquete Debian: bien"
