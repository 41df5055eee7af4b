#!/usr/bin/env bash
# polyling at work: break points from TeX patterns (with the spelling changes some languages make there)
# and meanings from the thesaurus.
set -euo pipefail
demo=${BIN:?BIN must name the folder of the built programs}/polyling-demo
echo "== polyling: hyphenate"
"$demo" hyphenate --lang en hyphenation concatenation table project self-hyphenation associate
"$demo" hyphenate --lang de Silbentrennung Zucker Donaudampfschifffahrt
"$demo" hyphenate --lang fr constitution anticonstitutionnellement
echo "== polyling: synonyms"
"$demo" synonyms --lang en car quickly happy
