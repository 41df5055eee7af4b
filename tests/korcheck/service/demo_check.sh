#!/usr/bin/env bash
# korcheck-demo on the built dictionaries, reading standard input: lines across read blocks, a carriage return,
# a last line without its end, a line holding a NUL byte, and an answer that comes while the input stays open.
set -uo pipefail
demo=$1
fail=0
expect() {  # description, command output, extended regular expression over the whole output
  if ! [[ $2 =~ $3 ]]; then
    echo "FAILED: $1: got: $2"
    fail=1
  fi
}
long=$(head -c 100000 /dev/zero | tr '\0' a)
expect "lines across read blocks" "$(printf '학교\r\n%s\n학꾜' "$long" | "$demo" check)" \
  "^학교"$'\t'"ok"$'\n'"$long"$'\t'"(ok|bad)"$'\n'"학꾜"$'\t'"bad$"
# Bash cannot hold a NUL in a variable: the line is checked through its byte count.
nul=$(printf 'ab\0cd\n학교\n' | "$demo" check | od -An -c | tr -s ' \n' ' ')
expect "a NUL byte keeps the line's answer" "$nul" '^ a b \\0 c d \\t (o k|b a d) \\n'
# The caller writes one word and waits: its answer must come before the input ends.
coproc DEMO { "$demo" check; }
echo 학교 >&"${DEMO[1]}"
answer=""
read -r -t 20 answer <&"${DEMO[0]}"
expect "answer while the input stays open" "$answer" $'^학교\tok$'
exec {DEMO[1]}>&-
wait "$DEMO_PID"
if [[ $fail -eq 0 ]]; then echo "3 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $fail
