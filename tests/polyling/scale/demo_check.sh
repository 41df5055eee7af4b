#!/usr/bin/env bash
# polyling-demo on the built dictionaries: answers per line, proposals for a misspelt word, and a missing
# dictionary named on standard error with a non-zero exit.
set -uo pipefail
demo=$1
dir=$2
fail=0
expect() {  # description, command output, extended regular expression over the whole output
  if ! [[ $2 =~ $3 ]]; then
    echo "FAILED: $1: got: $2"
    fail=1
  fi
}
expect "English check" "$("$demo" check --lang en --dir "$dir" color colour)" $'^color\tok\ncolour\tbad$'
expect "English proposals" "$("$demo" suggest --lang en --dir "$dir" recieve)" $'^recieve\tbad\treceive(\t|$)'
expect "German from standard input" "$(printf 'Straße\nSTRASSE\n3.\n' | "$demo" check --lang de --dir "$dir")" \
  $'^Straße\tok\nSTRASSE\tok\n3[.]\tok$'
expect "German compounds" "$("$demo" check --lang de --dir "$dir" Bundesautobahn Katzentür straße autobahn)" \
  $'^Bundesautobahn\tok\nKatzentür\tok\nstraße\tbad\nautobahn\tbad$'
expect "French elision" "$("$demo" check --lang fr --dir "$dir" "l'homme" ecole)" $'^l\'homme\tok\necole\tbad$'
# Input is read in blocks: a line longer than a block, a carriage return and a last line without its end.
long=$(head -c 100000 /dev/zero | tr '\0' a)
expect "lines across read blocks" "$(printf 'the\r\n%s\nof' "$long" | "$demo" check --lang en --dir "$dir")" \
  "^the"$'\t'"ok"$'\n'"$long"$'\t'"bad"$'\n'"of"$'\t'"ok$"
missing=$("$demo" check --lang en --dir "$dir/none" word 2>&1 >/dev/null)
status=$?
[[ $status -ne 0 ]] || { echo "FAILED: a missing dictionary exits with 0"; fail=1; }
expect "missing dictionary named" "$missing" "none/en/en[.]ph"
if [[ $fail -eq 0 ]]; then echo "7 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $fail
