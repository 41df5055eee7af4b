#!/usr/bin/env bash
# korcheck at work: the spell-checker plug-in loaded as a host loads it, checking and correcting Korean words.
set -euo pipefail
demo=${BIN:?BIN must name the folder of the built programs}/korcheck-demo
echo "== korcheck: check and suggest through the plug-in"
"$demo" check 학교 학생을 학꾜 안됬다
"$demo" suggest 학생를 머거 학교에간다 함니다
