#!/bin/bash
# The Debian package: built with cpack, inspected with dpkg-deb, unpacked into a throw-away root
# and run through its launchers with a throw-away HOME on a generated declaration; a second
# unpacking of a newer version keeps what the user's folder holds.
set -euo pipefail
construccion=$1 generador=$2 version=$3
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
         ./usr/share/icons/hicolor/scalable/apps/zeda-ddjj.svg; do
  grep -q " $f\$" <<< "$contenido" || falla "falta $f en el paquete"
done
control=$(dpkg-deb -I "$deb")
for campo in "Package: zeda-ddjj" "Version: $version" "Architecture: amd64"; do
  grep -q "$campo" <<< "$control" || falla "control sin '$campo'"
done
for dep in libqt6widgets6 libqt6printsupport6 libzip4 libcurl4 qt6-translations-l10n xdg-utils; do
  dpkg-deb -f "$deb" Depends | grep -q "$dep" || falla "Depends sin $dep"
done
# The office with its windows first: it also shows the workbooks.
dpkg-deb -f "$deb" Recommends | grep -q "^libreoffice-calc | libreoffice-calc-nogui," \
  || falla "Recommends sin LibreOffice Calc con ventanas primero"
grep -q "Categories=Office;Finance;" <<< "$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/zeda-ddjj.desktop)" \
  || falla "entrada de menú sin categoría"

raiz="$tmp/raiz"
dpkg -x "$deb" "$raiz"
export HOME="$tmp/casa"
mkdir -p "$HOME"
unset ZEDA_APP_DIR
# First start lays out the user's folder; the employer data and a declaration are generated.
"$raiz/usr/bin/zeda-ddjj-cli" --help > /dev/null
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
"$raiz/usr/bin/zeda-ddjj-cli" --help > /dev/null
[ "$(cat "$HOME/ZEDA/REPORTES_OK/NOTA.TXT")" = "mío" ] || falla "se perdió un archivo de REPORTES_OK"
[ -f "$HOME/ZEDA/REPORTES_OK/P10101_NV1234_0311_ON.DJ" ] && [ -f "$HOME/ZEDA/EMPLEADOR.TXT" ] || falla "se perdieron datos"
cmp -s "$HOME/ZEDA/MODELODA.DBF" "$raiz/usr/share/zeda-ddjj/MODELODA.DBF" || falla "no se renovaron los datos de instalación"
# ZEDA_APP_DIR names another folder.
ZEDA_APP_DIR="$tmp/otra" "$raiz/usr/bin/zeda-ddjj-cli" --help > /dev/null
[ -f "$tmp/otra/REVMODEL.DBF" ] || falla "ZEDA_APP_DIR no se respetó"
echo "paquete Debian: bien"
