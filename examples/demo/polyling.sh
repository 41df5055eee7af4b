#!/usr/bin/env bash
# polyling at work: word checks and proposals in English, German and French.
set -euo pipefail
demo=${BIN:?BIN must name the folder of the built programs}/polyling-demo
echo "== polyling: check and suggest"
"$demo" check --lang en colour color well-known dog\'s recieve
"$demo" suggest --lang en recieve acommodate
"$demo" check --lang de Straße STRASSE Haus 3.
"$demo" suggest --lang de Strase Hauss
"$demo" check --lang fr école l\'homme aime-t-il ecole
"$demo" suggest --lang fr ecolle maisson
