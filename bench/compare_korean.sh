#!/usr/bin/env bash
# Compares every answer of two builds of korcheck-demo, check and suggest, on the Korean measuring data: a speed
# change must leave each answer and the order of the proposals exactly as they were. Each build reads the
# dictionaries that lie beside it.
#
#   bench/compare_korean.sh OLD_BIN NEW_BIN DATA_DIR
#
# OLD_BIN and NEW_BIN are the bin folders of the two builds; DATA_DIR holds ko-prose.txt, ko-web.txt and
# ko-typos.tsv (every word of both columns is asked). Exits non-zero at the first difference, showing it.
set -euo pipefail

if (($# != 3)); then
  echo "usage: $0 OLD_BIN NEW_BIN DATA_DIR" >&2
  exit 2
fi
old=$1/korcheck-demo new=$2/korcheck-demo data=$3
for program in "$old" "$new"; do
  [[ -x $program ]] || { echo "$0: no program $program" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for file in ko-prose.txt ko-web.txt ko-typos.tsv; do
  [[ -f $data/$file ]] || { echo "$0: no $data/$file" >&2; exit 2; }
  tr '\t' '\n' < "$data/$file" | sed '/^$/d' > "$work/words"
  for mode in check suggest; do
    "$old" "$mode" < "$work/words" > "$work/old" || { echo "$0: $old $mode failed on $file" >&2; exit 1; }
    "$new" "$mode" < "$work/words" > "$work/new" || { echo "$0: $new $mode failed on $file" >&2; exit 1; }
    if cmp -s "$work/old" "$work/new"; then
      printf '%-13s %-8s %6d answers, all the same\n' "$file" "$mode" "$(wc -l < "$work/new")"
    else
      printf '%-13s %-8s differs:\n' "$file" "$mode"
      diff "$work/old" "$work/new" | head -20
      status=1
    fi
  done
done
exit $status
