#!/bin/sh
# Regenerates the whole default content pack: fonts, pictures, sounds, XML.
#
#   tools/generate_all.sh            writes into this repository
#   tools/generate_all.sh OUT_ROOT   writes the same tree under OUT_ROOT
#
# Needs Debian's /usr/bin/python3 with PIL (python3-pil), sox and oggenc
# (vorbis-tools). Fonts come from fonts-dejavu-core, fonts-dejavu-extra,
# fonts-ebgaramond and fonts-droid-fallback when installed; otherwise the
# committed copies are kept.
set -eu

TOOLS=$(cd "$(dirname "$0")" && pwd)
REPO=$(dirname "$TOOLS")
OUT=${1:-$REPO}
PY="/usr/bin/python3 -B"

for tool in sox oggenc; do
	command -v "$tool" >/dev/null 2>&1 || { echo "generate_all: $tool is missing" >&2; exit 1; }
done
/usr/bin/python3 -c 'import PIL' 2>/dev/null || { echo "generate_all: /usr/bin/python3 has no PIL (apt-get install python3-pil)" >&2; exit 1; }

mkdir -p "$OUT"
$PY "$TOOLS/gen_fonts.py" "$OUT"
$PY "$TOOLS/gen_xml.py" "$OUT"
$PY "$TOOLS/gen_images.py" "$OUT"
$PY "$TOOLS/gen_icons.py" "$OUT"
$PY "$TOOLS/gen_world.py" "$OUT"
$PY "$TOOLS/gen_story.py" "$OUT"
$PY "$TOOLS/gen_items.py" "$OUT"
$PY "$TOOLS/gen_talk.py" "$OUT"
$PY "$TOOLS/gen_sounds.py" "$OUT"
echo "generate_all: done ($OUT)"
