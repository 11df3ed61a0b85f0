#!/bin/sh
# Draws the default story and the riverside pack's story for docs/story/:
# tollbrook-check --graph writes each as a Graphviz graph, Debian's dot
# (package graphviz) turns it into SVG.
#
#   scripts/story_graphs.sh TOLLBROOK_CHECK            # rewrite docs/story/*.svg
#   scripts/story_graphs.sh TOLLBROOK_CHECK --check    # fail when they are stale
#
# Run from the source root.
set -eu

CHECK=$1
MODE=${2:-write}
OUT=docs/story
if [ "$MODE" = "--check" ]; then
	OUT=$(mktemp -d)
	trap 'rm -rf "$OUT"' EXIT
fi
mkdir -p "$OUT"
command -v dot >/dev/null || { echo "story_graphs: dot not found (apt-get install graphviz)" >&2; exit 1; }

draw() {
	"$CHECK" --graph "$1" 2>/dev/null >"$OUT/$2.dot" || {
		echo "story_graphs: $1 has errors: run tollbrook-check $1" >&2
		exit 1
	}
	dot -Tsvg "$OUT/$2.dot" -o "$OUT/$2.svg"
	rm "$OUT/$2.dot"
}
draw res/default.xml default
draw mods/riverside.tbkmod riverside

if [ "$MODE" = "--check" ]; then
	status=0
	for name in default riverside; do
		if ! cmp -s "$OUT/$name.svg" "docs/story/$name.svg"; then
			echo "story_graphs: docs/story/$name.svg is not what the story draws now: run scripts/story_graphs.sh $CHECK" >&2
			status=1
		fi
	done
	exit $status
fi
