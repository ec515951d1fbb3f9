#!/usr/bin/env bash
# The command line explains itself: --version, the usage, each command's help
# (as `help CMD` and as `CMD --help`) and the settings listing.
source "$(dirname "$0")/cli_test_setup.sh"

out=$("$kelvo" --version)
if [ $? -ne 0 ] || ! [[ "$out" =~ ^kelvo\ [0-9]+\.[0-9]+\.[0-9]+$'\n'built\ with\ Qt\ 6\.[0-9]+\.[0-9]+$ ]]; then
  echo "--version printed: $out"; fail=1
fi

usage=$("$kelvo" --help)
[ $? -eq 0 ] || { echo "--help failed"; fail=1; }

# Every command the usage names has a help of its own, the same both ways,
# with its summary, usage line, an example that starts with its name, and
# the options its usage line shows.
commands=$(sed -n 's/^ *\(usage:\)\? *kelvo \([a-z][a-z0-9-]*\) .*/\2/p' <<< "$usage")
for c in info check tcl render run forces section convert-v14 report pushover export-vtk settings; do
  grep -qx "$c" <<< "$commands" || { echo "the usage does not list $c"; fail=1; }
done
for c in $commands; do
  [ "$c" = help ] && continue
  by_help=$("$kelvo" help "$c"); s1=$?
  by_flag=$("$kelvo" "$c" --help); s2=$?
  by_h=$("$kelvo" "$c" MODEL.s2k -h); s3=$?
  if [ $s1 -ne 0 ] || [ $s2 -ne 0 ] || [ $s3 -ne 0 ] || [ "$by_help" != "$by_flag" ] || [ "$by_h" != "$by_help" ]; then
    echo "help of $c differs or fails ($s1 $s2 $s3)"; fail=1
  fi
  grep -q "^kelvo $c: " <<< "$by_help" || { echo "$c: no summary line"; fail=1; }
  grep -q "^usage: kelvo $c" <<< "$by_help" || { echo "$c: no usage line"; fail=1; }
  grep -A1 "^example:" <<< "$by_help" | grep -q "^  kelvo $c " || { echo "$c: no example"; fail=1; }
  for opt in $(sed -n '/^usage:/,/^$/p' <<< "$by_help" | grep -oE -- '(^| |\[)--?[a-z][-a-z0-9]*' | tr -d '[ '); do
    sed -n '/^options:/,/^$/p' <<< "$by_help" | grep -q -- "^  $opt\b" || { echo "$c: option $opt has no line"; fail=1; }
  done
done

# The drawing commands answer help in the process that loads no Qt.
out=$(QT_QPA_PLATFORM=no-such-platform "$kelvo" render --help)
[ $? -eq 0 ] && grep -q -- "--dots axial|kz|ky" <<< "$out" || { echo "render --help: $out"; fail=1; }

# A usage error names the command's own usage, from the same table.
"$kelvo" tcl > "$tmp/out" 2> "$tmp/err"
if [ $? -ne 2 ] || ! grep -q "^usage: kelvo tcl MODEL.s2k" "$tmp/err"; then
  echo "tcl without a model: $(cat "$tmp/err")"; fail=1
fi
"$kelvo" help nosuch > "$tmp/out" 2> "$tmp/err"
if [ $? -ne 2 ] || [ "$(head -1 "$tmp/err")" != "kelvo: unknown command 'nosuch'" ] || [ -s "$tmp/out" ]; then
  echo "help nosuch: $(cat "$tmp/err")"; fail=1
fi

# The settings listing: a heading and one line per setting, each with a
# meaning; a choice by its names; one setting alone; an unknown one refused.
all=$("$kelvo" settings)
[ $? -eq 0 ] || { echo "settings failed"; fail=1; }
[ "$(head -1 <<< "$all" | tr -s ' ')" = "NAME KIND DEFAULT RANGE HELP" ] || { echo "settings heading: $(head -1 <<< "$all")"; fail=1; }
for name in AnalysisType ShowNode DcDisp Numberer ViewScale SelectedFrame; do
  grep -q "^$name " <<< "$all" || { echo "settings lacks $name"; fail=1; }
done
while read -r name kind default range help; do
  [ -n "$help" ] || { echo "setting $name has no meaning"; fail=1; }
done <<< "$(tail -n +2 <<< "$all")"
one=$("$kelvo" settings Numberer | tail -1 | tr -s ' ')
[ "$one" = "Numberer choice auto auto|Plain|RCM|AMD equation numbering: 0 auto (RCM), 1 Plain, 2 RCM, 3 AMD" ] || { echo "settings Numberer: $one"; fail=1; }
"$kelvo" settings NoSuch > "$tmp/out" 2> "$tmp/err"
[ $? -eq 2 ] && grep -q "unknown setting 'NoSuch'" "$tmp/err" || { echo "settings NoSuch: $(cat "$tmp/err")"; fail=1; }

exit $fail
