# Sourced by every command-line test: the kelvo binary and the source folder
# from the arguments, a failure flag, and a scratch folder removed at exit.
set -u
kelvo=$1
src=$2
fail=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Runs kelvo with ARGS and expects exit status 1, that one line on standard
# error and nothing on standard output.
fails_with() {  # fails_with EXPECTED-STDERR SUBCOMMAND ARGS...
  local want=$1
  shift
  "$kelvo" "$@" > "$tmp/stdout" 2> "$tmp/err"
  local status=$?
  if [ $status -ne 1 ] || [ "$(cat "$tmp/err")" != "$want" ] || [ -s "$tmp/stdout" ]; then
    echo "FAILED: kelvo $*: status $status, stderr: $(cat "$tmp/err")"
    echo "  expected: $want"
    fail=1
  fi
}
