#!/usr/bin/env bash
# Without a subcommand kelvo opens the window: with no display it says so and
# fails instead of aborting; a mistyped subcommand is a usage error, not a model.
set -u
kelvo=$1
src=$2
fail=0

for args in "" "$src/examples/frame3d.s2k" "missing.s2k"; do
  err=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$kelvo" $args 2>&1 > /dev/null)
  status=$?
  if [ $status -ne 1 ] || ! grep -q '^kelvo: no display' <<< "$err"; then
    echo "kelvo $args without a display: status $status, stderr: $err"; fail=1
  fi
done

for args in "rendr" "$src/examples/frame3d.s2k $src/examples/wall.s2k"; do
  "$kelvo" $args > /dev/null 2>&1
  status=$?
  if [ $status -ne 2 ]; then echo "kelvo $args: status $status, expected the usage error"; fail=1; fi
done
# Every subcommand that the usage text and the README list exists: asked for
# with nothing more, it answers with its own usage line.
names=$( { "$kelvo" --help; sed -n '/^## Command line/,/^## /p' "$src/README.md"; } |
  sed -n 's/^[a-z: ]*kelvo \([a-z][a-z0-9-]*\) .*/\1/p' | sort -u)
[ -z "$names" ] && { echo "no subcommand found in the usage text or the README"; fail=1; }
for name in $names; do
  # All it takes is optional: it lists every setting.
  [ "$name" = settings ] && continue
  err=$("$kelvo" "$name" 2>&1 > /dev/null)
  if ! grep -q "^usage: kelvo $name " <<< "$err"; then
    echo "'kelvo $name' is listed but answers: $err"; fail=1
  fi
done
exit $fail
