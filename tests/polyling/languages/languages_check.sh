#!/usr/bin/env bash
# Every language's row of words.tsv through polyling-demo on the built dictionaries: the words it accepts and
# refuses, a proposal among the first five for a misspelling, and a hyphenation. A language without a lexicon
# has - for its words and its misspelling.
set -uo pipefail
demo=$1
dir=$2
table=$(dirname "$0")/words.tsv
passed=0
failed=0
check() {  # description, got, wanted
  if [[ $2 == "$3" ]]; then
    passed=$((passed + 1))
  else
    echo "FAILED: $1: got: $2; wanted: $3"
    failed=$((failed + 1))
  fi
}
while IFS=$'\t' read -r code accepted refused typo hyphenation; do
  [[ -z $code || $code == \#* ]] && continue
  if [[ $accepted == - ]]; then
    check "$code hyphenation" "$("$demo" hyphenate --lang "$code" --dir "$dir" "${hyphenation%%=*}" | cut -f2)" \
      "${hyphenation##*=}"
    continue
  fi
  read -ra good <<<"$accepted"
  read -ra bad <<<"$refused"
  want=""
  for w in "${good[@]}"; do want+="$w"$'\t'"ok"$'\n'; done
  for w in "${bad[@]}"; do want+="$w"$'\t'"bad"$'\n'; done
  check "$code check" "$("$demo" check --lang "$code" --dir "$dir" "${good[@]}" "${bad[@]}")" "${want%$'\n'}"
  misspelt=${typo%%>*}
  proposals=$("$demo" suggest --lang "$code" --dir "$dir" "$misspelt" | cut -f3-7)
  found=no
  IFS=$'\t' read -ra first <<<"$proposals"
  for p in "${first[@]}"; do [[ $p == "${typo##*>}" ]] && found=yes; done
  check "$code proposals for $misspelt ($proposals)" "$found" yes
  if [[ $hyphenation != - ]]; then
    check "$code hyphenation" "$("$demo" hyphenate --lang "$code" --dir "$dir" "${hyphenation%%=*}" | cut -f2)" \
      "${hyphenation##*=}"
  fi
done <"$table"
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
