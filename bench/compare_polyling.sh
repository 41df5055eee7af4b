#!/usr/bin/env bash
# Compares every answer of two builds of polyling-demo, check and suggest, on the measuring data and the system
# word lists: speed work must change no answer and no order of answers.
#
# usage: bench/compare_polyling.sh OLD_BIN NEW_BIN DATA_DIR...
#   OLD_BIN, NEW_BIN  folders holding polyling-demo (each finds its own dictionaries)
#   DATA_DIR          folders of word files: CODE-NAME.tsv (wrong<TAB>right) and CODE-NAME.txt (one word a line),
#                     each run in the language CODE when both builds have its dictionaries
# The American and German word lists are added when installed, once as they stand and once shuffled and
# repeated, so that answers kept from earlier words meet the same words again; so is the running text of the
# WordNet glosses. Exits 1 at any difference.
set -euo pipefail
if (($# < 3)); then
  sed -n '5,10p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
oldbin=$1
newbin=$2
old=$oldbin/polyling-demo
new=$newbin/polyling-demo
shift 2
for program in "$old" "$new"; do
  [[ -x $program ]] || { echo "no polyling-demo in $(dirname "$program")" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

inputs=()  # pairs: language, file of words
add() {  # language file
  inputs+=("$1" "$2")
}
for dir in "$@"; do
  for file in "$dir"/*.tsv "$dir"/*.txt; do
    [[ -f $file ]] || continue
    name=$(basename "$file")
    [[ $name == *-* ]] || continue
    language=${name%-*}
    [[ -d $oldbin/../share/polyling/$language && -d $newbin/../share/polyling/$language ]] || continue
    words=$work/$name.words
    if [[ $file == *.tsv ]]; then cut -f1,2 "$file" | tr '\t' '\n' > "$words"; else cp "$file" "$words"; fi
    add "$language" "$words"
  done
done
for pair in en:/usr/share/dict/american-english de:/usr/share/dict/ngerman; do
  language=${pair%%:*}
  list=${pair#*:}
  [[ -f $list ]] || continue
  add "$language" "$list"
  shuffled=$work/$(basename "$list").shuffled
  for _ in 1 2 3; do cat "$list"; done | shuf --random-source=<(yes) > "$shuffled"
  add "$language" "$shuffled"
done

# Running text, where WordNet is installed: every word of its glosses (the text after "|"), one a line. Its
# many words with punctuation reach the trie as well as the lexicon.
if [[ -f /usr/share/wordnet/data.noun && -d $oldbin/../share/polyling/en && -d $newbin/../share/polyling/en ]]; then
  glosses=$work/wordnet-glosses.text
  for part in noun verb adj adv; do
    [[ -f /usr/share/wordnet/data.$part ]] && grep -v '^  ' "/usr/share/wordnet/data.$part" | grep '|' | cut -d'|' -f2-
  done | tr -s ' \t' '\n\n' | grep -v '^$' > "$glosses" || true
  add en "$glosses"
fi

status=0
for ((i = 0; i < ${#inputs[@]}; i += 2)); do
  language=${inputs[i]}
  words=${inputs[i + 1]}
  for command in check suggest; do
    # Proposals for a long list of right words would only repeat the check; for the running text they would
    # take long.
    if [[ $command == suggest && ($words == *.shuffled || $words == *.text) ]]; then continue; fi
    "$old" "$command" --lang "$language" < "$words" > "$work/old" &
    "$new" "$command" --lang "$language" < "$words" > "$work/new"
    wait $!
    lines=$(wc -l < "$work/new")
    if cmp -s "$work/old" "$work/new"; then
      printf 'same       %-8s %-3s %8d lines  %s\n' "$command" "$language" "$lines" "$(basename "$words")"
    else
      printf 'DIFFERENT  %-8s %-3s %8d lines  %s\n' "$command" "$language" "$lines" "$(basename "$words")"
      diff "$work/old" "$work/new" | head -10
      status=1
    fi
  done
done
exit $status
