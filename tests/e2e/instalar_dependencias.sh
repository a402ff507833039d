#!/bin/bash
# tools/instalar-dependencias by a user who may not install packages (not root, no sudo): with a
# package missing it installs nothing, says so before asking apt anything, and prints the one
# command that installs what is missing; with nothing missing it says nothing and exits 0.
set -euo pipefail
tmp=$(mktemp -d)
chmod 755 "$tmp"
trap 'rm -rf "$tmp"' EXIT
# A copy another user can read wherever the checkout is.
mkdir "$tmp/tools"
install -m 755 "$1" "$tmp/tools/instalar-dependencias"
script="$tmp/tools/instalar-dependencias"
falla() { echo "FALLA: $*" >&2; exit 1; }

# dpkg-query that knows no package but the ones named in $tmp/instalados; sudo that refuses; an
# apt-get that must never run.
mkdir "$tmp/bin"
cat > "$tmp/bin/dpkg-query" <<'FIN'
#!/bin/sh
for p; do :; done
grep -qx "$p" "$(dirname "$0")/../instalados" 2>/dev/null && printf 'install ok installed'
exit 0
FIN
printf '#!/bin/sh\necho "sudo: este usuario no está en sudoers" >&2\nexit 1\n' > "$tmp/bin/sudo"
printf '#!/bin/sh\ntouch "%s/apt-corrio"\nexit 0\n' "$tmp" > "$tmp/bin/apt-get"
chmod 755 "$tmp/bin"/*
touch "$tmp/instalados"
chmod 644 "$tmp/instalados"

# As an ordinary user (root drops to nobody for the run), with no terminal to type a password on.
como=()
[ "$(id -u)" -ne 0 ] || como=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
estado=0
"${como[@]}" env PATH="$tmp/bin:$PATH" bash "$script" < /dev/null > "$tmp/salida" 2>&1 || estado=$?
[ "$estado" = 1 ] || { cat "$tmp/salida"; falla "terminó con $estado, no 1"; }
[ ! -e "$tmp/apt-corrio" ] || falla "llamó a apt-get sin permiso"
grep -q "no puede instalarlos" "$tmp/salida" || { cat "$tmp/salida"; falla "no dijo por qué"; }
orden=$(grep -E '^  apt-get update && apt-get install -y --no-install-recommends ' "$tmp/salida") \
  || { cat "$tmp/salida"; falla "no dio la orden que instala"; }
for p in cmake qt6-base-dev libreoffice-calc-nogui; do
  grep -qw -- "$p" <<< "$orden" || falla "la orden no nombra $p: $orden"
done

# Everything installed: silence and 0.
sed -n 's/.*--no-install-recommends //p' <<< "$orden" | tr ' ' '\n' > "$tmp/instalados"
estado=0
"${como[@]}" env PATH="$tmp/bin:$PATH" bash "$script" < /dev/null > "$tmp/salida" 2>&1 || estado=$?
[ "$estado" = 0 ] && [ ! -s "$tmp/salida" ] || { cat "$tmp/salida"; falla "con todo instalado: $estado"; }
echo "instalar-dependencias sin permisos: bien"
