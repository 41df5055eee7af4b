#!/usr/bin/env bash
# The Korean engine at work: words cut into their morphemes, and words the grammar refuses.
set -euo pipefail
demo=${BIN:?BIN must name the folder of the built programs}/korengine-demo
echo "== korengine: analyze"
"$demo" analyze 학교에서는 공부했습니다 도와줘 파래 대학교생활을
echo "== korengine: refused (-)"
"$demo" analyze 책를 먹았다 돕아
echo "== korengine: honorific (the honorific form of each word)"
"$demo" honorific 잡았다 들었다 도왔다 먹습니다 있었다 공부했다 그랬다 잡으셨다
echo "== korengine: terms (index terms of a line)"
"$demo" terms "정보검색기술을 공부했다" "도와주었다" "大韓민국"
echo "== korengine: replace (find by base form, replace by the honorific form)"
"$demo" replace "먹다 나는 밥을 먹었다. 동생도 밥을 먹는다."
echo "== korengine: style (the five style groups)"
"$demo" style "학교공부" "학교 공부" "거름이 느리다" "창문이 다쳤다." "책을 앉았다." "먹었다." "가느냐." \
  "학교에 갔습니까." "선생님이 간다." "선생님께서 학교에 간다." "선생님께서 밥을 먹는다."
