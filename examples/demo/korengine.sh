#!/usr/bin/env bash
# The Korean engine at work: words cut into their morphemes, and words the grammar refuses.
set -euo pipefail
demo=${BIN:?BIN must name the folder of the built programs}/korengine-demo
echo "== korengine: analyze"
"$demo" analyze 학교에서는 공부했습니다 도와줘 파래 대학교생활을
echo "== korengine: refused (-)"
"$demo" analyze 책를 먹았다 돕아
