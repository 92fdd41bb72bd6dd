#!/usr/bin/env bash
# The layers hold against planted faults. scripts/check-layers, on a copy of the
# sources, passes on them as they are and refuses, naming the file, the line
# and the include, every upward or foreign include however it is written. Given
# a built tree (BUILD: its compile_commands.json and libraries), an upward
# include is also refused by the compiler with the tree's own flags, and an
# upward call by the linker with the tree's own link lines.
# Usage: check_layers_test.sh [BUILD]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:+$(cd "$1" && pwd -P)}
check="$top/scripts/check-layers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sources and layers.txt, copied once; each case starts from a fresh copy.
mkdir -p "$work/pristine"
cp "$top/layers.txt" "$work/pristine/"
(cd "$top" && git ls-files -z -- '*.h' '*.cpp' | grep -zv '^\(tests\|bench\|tools\)/' |
  xargs -0 cp --parents -t "$work/pristine")
fresh_copy() {
  rm -rf "$work/tree"
  cp -a "$work/pristine" "$work/tree"
}

failures=0
fail() { echo "FAILED: $1"; shift; printf '%s\n' "$@"; failures=$((failures + 1)); }
expect() {  # expect pass|fail TEXT: runs the check on the copy
  local want=$1 text=${2:-}
  local out status=0
  out=$(python3 "$check" "$work/tree" 2>&1) || status=$?
  if [ "$want" = pass ] && [ $status -ne 0 ]; then
    fail "expected a pass" "$out"
  elif [ "$want" = fail ] && { [ $status -eq 0 ] || ! grep -qF -- "$text" <<<"$out"; }; then
    fail "expected a failure naming: $text" "$out"
  else
    echo "ok: $want ${text:+($text)}"
  fi
}

fresh_copy
expect pass

# Planted after the first line of a file: FILE | LINES | what the check names.
# LINES is printf text, so one case may span several lines.
while IFS='|' read -r file lines named; do
  [ -n "$file" ] || continue
  fresh_copy
  printf "$lines" >"$work/planted"
  sed -i "1r $work/planted" "$work/tree/$file"
  expect fail "$named"
done <<'CASES'
store/day_key.cpp|#include "forms/main/main_window.h"\n|store/day_key.cpp:2: includes "forms/main/main_window.h" of layer 5
store/day_key.cpp|#include <forms/main/main_window.h>\n|store/day_key.cpp:2: includes <forms/main/main_window.h> of layer 5
store/day_key.cpp|#include "models/main/day_model.h"\n|store/day_key.cpp:2: includes "models/main/day_model.h" of layer 3
store/day_key.cpp|#include /* the window */ "forms/main/main_window.h"\n|store/day_key.cpp:2: includes "forms/main/main_window.h" of layer 5
store/day_key.cpp|# /* a */ include /* b */ <forms/main/main_window.h> // c\n|store/day_key.cpp:2: includes <forms/main/main_window.h> of layer 5
store/day_key.cpp|/* first\n   lines */ #include "forms/main/main_window.h"\n|store/day_key.cpp:3: includes "forms/main/main_window.h" of layer 5
store/day_key.cpp|#include \\\n    "forms/main/main_window.h"\n|store/day_key.cpp:2: includes "forms/main/main_window.h" of layer 5
store/day_key.cpp|%%:include "forms/main/main_window.h"\n|store/day_key.cpp:2: includes "forms/main/main_window.h" of layer 5
store/day_key.cpp|#define WINDOW "forms/main/main_window.h"\n#include WINDOW\n|store/day_key.cpp:3: includes 'WINDOW', which names no header
models/tasks/task_grid.cpp|#include "models/main/day_model.h"\n|folders include each other in a circle: models/anniversaries, models/main, models/tasks
calendar/lunar_table.cpp|#include <QString>\n|calendar/lunar_table.cpp:2: includes <QString> in toolkit-free calendar
calendar/lunar_table.cpp|#include <QtGlobal>\n|calendar/lunar_table.cpp:2: includes <QtGlobal> in toolkit-free calendar
models/main/clock.cpp|#include <QtWidgets>\n|models/main/clock.cpp:2: includes <QtWidgets> in toolkit-free models/main
store/day_key.cpp|#include <QtCore/QObject>\n|store/day_key.cpp:2: includes <QtCore/QObject> in toolkit-free store
app/main.cpp|#include "gadgets/gadget.h"\n|app/main.cpp:2: includes "gadgets/gadget.h", which is in no layer
CASES

# What only looks like an include: in a comment, in a string, in a raw string.
fresh_copy
cat >>"$work/tree/store/day_key.cpp" <<'EOF'
// #include "forms/main/main_window.h"
/*
#include <QtGlobal>
*/
[[maybe_unused]] static const char* planted_text = "#include \"forms/main/main_window.h\" // ";
[[maybe_unused]] static const char* planted_raw = R"x(
#include "forms/main/main_window.h"
)x";
EOF
expect pass

# A source in a folder no layer lists.
fresh_copy
mkdir -p "$work/tree/models/gadgets" && touch "$work/tree/models/gadgets/gadget.cpp"
expect fail 'models/gadgets/gadget.cpp: in no layer of layers.txt'

if [ -z "$build" ]; then
  [ $failures -eq 0 ] && echo "check-layers: all cases passed (no build given: compiler and linker not tried)" || exit 1
  exit 0
fi

# The compile command of SOURCE in the built tree, run on PLANTED instead, its
# object written to OBJECT (or, without OBJECT, only checked).
compile() {
  local source=$1 planted=$2 object=${3:-}
  python3 - "$build/compile_commands.json" "$top/$source" "$planted" "$object" <<'EOF'
import json, os, shlex, subprocess, sys
database, source, planted, obj = sys.argv[1:5]
for entry in json.load(open(database)):
    if os.path.realpath(entry["file"]) == os.path.realpath(source):
        break
else:
    sys.exit(f"no compile command for {source}")
args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
out, i = [], 0
while i < len(args):
    if args[i] == "-o":
        i += 2
        continue
    out.append(planted if args[i] in (entry["file"], source) or
               os.path.realpath(os.path.join(entry["directory"], args[i])) == os.path.realpath(source)
               else args[i])
    i += 1
out += ["-o", obj, "-c"] if obj else ["-fsyntax-only"]
sys.exit(subprocess.run(out, cwd=entry["directory"]).returncode)
EOF
}

# The link line of TARGET in the built tree, with the object named MEMBER
# (alone or inside one of the tree's libraries) replaced by OBJECT.
link_with() {
  local target=$1 member=$2 object=$3
  local line dir=$build
  if [ -f "$build/build.ninja" ]; then
    line=$(ninja -C "$build" -t commands "$target" | tail -n 1)
  else
    # The target's link line in this tree, not in a tree nested inside it
    # (scripts/test-windows builds one in build-test/windows).
    local candidate link_file="" owner
    while IFS= read -r candidate; do
      owner=$(dirname "$candidate")
      while [ "$owner" != / ] && [ ! -f "$owner/CMakeCache.txt" ]; do owner=$(dirname "$owner"); done
      if [ "$owner" = "$build" ]; then link_file=$candidate; break; fi
    done < <(find "$build" -path "*/CMakeFiles/$target.dir/link.txt")
    [ -n "$link_file" ] || { echo "no link line for $target in $build"; return 1; }
    line=$(cat "$link_file")
    dir=$(dirname "$(dirname "$(dirname "$link_file")")")
  fi
  local planted_args=() arg words skip=0
  read -ra words <<<"$line"
  for arg in "${words[@]}"; do
    case $arg in
      -o) planted_args+=(-o "$work/linked"); skip=1; continue ;;
    esac
    if [ $skip = 1 ]; then skip=0; continue; fi
    if [ "$(basename "$arg")" = "$member" ]; then
      planted_args+=("$object")
    elif [[ $arg == *.a ]] && [ -f "$dir/$arg" -o -f "$arg" ] &&
         (cd "$dir" && ar t "$arg" 2>/dev/null | grep -qxF "$member"); then
      local copy="$work/$(basename "$arg")"
      (cd "$dir" && cp "$arg" "$copy") && ar r "$copy" "$object" 2>/dev/null
      planted_args+=("$copy")
    else
      planted_args+=("$arg")
    fi
  done
  (cd "$dir" && "${planted_args[@]}")
}

# expect_refused WHAT TEXT COMMAND...: COMMAND fails and says TEXT.
expect_refused() {
  local what=$1 text=$2 out status=0
  shift 2
  out=$("$@" 2>&1) || status=$?
  if [ $status -eq 0 ] || ! grep -qF -- "$text" <<<"$out"; then
    fail "expected the $what to refuse, saying: $text" "$out"
  else
    echo "ok: refused by the $what ($text)"
  fi
}

# Includes the check would refuse, each through the compiler alone: a header
# of the next layer up, of the windows, Qt in a toolkit-free layer, and a
# storage test reaching for a model.
while IFS='|' read -r source include named; do
  [ -n "$source" ] || continue
  planted="$work/$(basename "$source")"
  { echo "#include $include"; cat "$top/$source"; } >"$planted"
  expect_refused compiler "$named" compile "$source" "$planted"
done <<'CASES'
store/day_key.cpp|"models/main/day_model.h"|models/main/day_model.h: No such file
store/day_key.cpp|<forms/main/main_window.h>|forms/main/main_window.h: No such file
calendar/lunar_table.cpp|<QtGlobal>|QtGlobal: No such file
models/main/clock.cpp|"widgets/skin.h"|widgets/skin.h: No such file
tests/store/day_key_test.cpp|"models/main/day_model.h"|models/main/day_model.h: No such file
CASES

# A call that runs upward, declared by hand so that no include shows it: in the
# storage layer's library, and in a storage test.
upward_call='
#include <optional>
#include <string_view>
std::optional<int> task_category_index(std::string_view letter);
int planted_upward_call() { return task_category_index("A").value_or(0); }
'
for case in "store/day_key.cpp kelvara_storage_links" "tests/store/day_key_test.cpp store_test"; do
  read -r source target <<<"$case"
  planted="$work/$(basename "$source")"
  { cat "$top/$source"; echo "$upward_call"; } >"$planted"
  # The planted source itself compiles: only the linker can see the call.
  if ! compile "$source" "$planted" "$work/$(basename "$source").o" >"$work/compile.log" 2>&1; then
    fail "the planted call in $source did not compile" "$(cat "$work/compile.log")"
    continue
  fi
  expect_refused linker "undefined reference to \`task_category_index" \
    link_with "$target" "$(basename "$source").o" "$work/$(basename "$source").o"
done

[ $failures -eq 0 ] && echo "check-layers: all cases passed" || exit 1
