#!/usr/bin/env bash
# The Windows download's programs as shipped (stripped) still carry their icon,
# version information and manifest: the resources test, put beside them in the
# unpacked zip, reads them under Wine as it reads the built ones.
# Arguments: the .zip, the resources test (.exe), the Wine loader.
set -euo pipefail
download=$1 test_program=$2 wine=$3
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
python3 -m zipfile -e "$download" "$unpacked"
folder=$(echo "$unpacked"/Kelvara-*)
[ -f "$folder/Kelvara.exe" ] || { echo "FAIL: no Kelvara.exe in the download" >&2; exit 1; }
cp "$test_program" "$folder/"
"$wine" "$folder/$(basename "$test_program")"
