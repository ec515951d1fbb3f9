# Sourced by every command-line test: the kelvo binary and the source folder
# from the arguments, a failure flag, and a scratch folder removed at exit.
set -u
kelvo=$1
src=$2
fail=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
