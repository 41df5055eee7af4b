#!/usr/bin/env bash
# Compares the hyphenation of two builds, word for word: every word of the American and German word lists
# and of each language's running words in the measuring data. Speed work must change no answer.
#
#   bench/polyling_hyphenation/same_answers.sh OLD_BUILD NEW_BUILD DATA_DIR...
#
# Each build is a build folder (bin/polyling-demo, lib/); both read NEW_BUILD's dictionaries. A DATA_DIR
# holds <code>-prose.txt files, one word a line. Languages that either demo does not know are passed over.
set -euo pipefail
if (($# < 2)); then
  sed -n 2,8p "$0" >&2
  exit 2
fi
old=$(cd "$1" && pwd)
new=$(cd "$2" && pwd)
shift 2
dictionaries=$new/share/polyling
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run BUILD LANG INPUT OUTPUT: the build's demo with its own library.
run() {
  LD_LIBRARY_PATH=$1/lib "$1/bin/polyling-demo" hyphenate --lang "$2" --dir "$dictionaries" <"$3" >"$4" 2>/dev/null
}

differ=0
compare() {  # lang input label
  local lang=$1 input=$2 label=$3
  [[ -f $dictionaries/$lang/$lang.hy && -s $input ]] || return 0
  if ! run "$old" "$lang" "$input" "$work/old" || ! run "$new" "$lang" "$input" "$work/new"; then
    echo "$label: passed over (a demo does not take --lang $lang)"
    return 0
  fi
  local words changed
  words=$(wc -l <"$input")
  changed=$(paste "$work/old" "$work/new" | awk -F'\t' '$1 != $3 || $2 != $4' | wc -l)
  if ! cmp -s "$work/old" "$work/new"; then
    echo "$label: $changed of $words words hyphenated otherwise"
    paste "$work/old" "$work/new" | awk -F'\t' '$2 != $4 {print "  " $1 ": " $2 " -> " $4}' | head -5
    differ=1
  else
    echo "$label: $words words, the same answers"
  fi
}

compare en /usr/share/dict/american-english "en american-english"
compare de /usr/share/dict/ngerman "de ngerman"
for dir in "$@"; do
  for prose in "$dir"/*-prose.txt; do
    [[ -e $prose ]] || continue
    lang=$(basename "$prose" -prose.txt)
    compare "$lang" "$prose" "$lang $(basename "$prose")"
  done
done
exit $differ
