#!/bin/sh
# Regenerates the content pack into a temporary folder and compares it with
# the committed files. Pictures, XML, WAV and fonts must be byte-identical;
# OGG files are compared by their decoded samples, so that a different
# encoder build cannot fail the check on its metadata alone. Files in the
# generated tree that are missing here (or the other way round) also fail.
# The translations (po/ folders) are written by hand and by
# tools/extract_strings.py, not generated here, and are left out.
# Exits non-zero on any difference.
#
# A passing check leaves its stamp in tools/content.stamp (see
# content_stamp.sh). While the tree still has that stamp (the same tools/,
# the same generated files, the same package versions) the check is skipped:
# it would compare the same things again. Any other change, a hand-edited
# generated file too, brings the full check back, and the line it prints
# says why. With --full the stamp is not looked at.
#
#   tools/check_reproducible.sh [--full]
set -eu

TOOLS=$(cd "$(dirname "$0")" && pwd)
REPO=$(dirname "$TOOLS")

if [ "${1:-}" != --full ]; then
	if reason=$("$TOOLS/content_stamp.sh" --check); then
		echo "check_reproducible: skipped: tools/, the generated files and the generators' packages are as when the full check last passed (tools/content.stamp)"
		exit 0
	fi
	echo "check_reproducible: full check, as $reason"
fi

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
# The stamp of the tree as it was compared, kept if it passes.
"$TOOLS/content_stamp.sh" >"$TMP/stamp" 2>/dev/null || rm -f "$TMP/stamp"

"$TOOLS/generate_all.sh" "$TMP/out" >"$TMP/log" 2>&1 || { cat "$TMP/log" >&2; echo "check_reproducible: generation failed" >&2; exit 1; }

status=0
(cd "$TMP/out" && find res mods -type f | LC_ALL=C sort) >"$TMP/generated"
(cd "$REPO" && find res mods -type f ! -name README.md ! -path '*/po/*' | LC_ALL=C sort) >"$TMP/committed"
if ! diff -u "$TMP/committed" "$TMP/generated" >"$TMP/listdiff"; then
	echo "check_reproducible: the set of files differs (- committed, + generated):" >&2
	grep '^[-+][^-+]' "$TMP/listdiff" >&2 || true
	status=1
fi

while IFS= read -r rel; do
	[ -f "$REPO/$rel" ] || continue
	case "$rel" in
	*.ogg)
		a=$(sox "$REPO/$rel" -t raw - 2>/dev/null | sha256sum)
		b=$(sox "$TMP/out/$rel" -t raw - 2>/dev/null | sha256sum)
		if [ "$a" != "$b" ]; then
			echo "check_reproducible: decoded audio differs: $rel" >&2
			status=1
		fi
		;;
	*)
		if ! cmp -s "$REPO/$rel" "$TMP/out/$rel"; then
			echo "check_reproducible: differs: $rel" >&2
			status=1
		fi
		;;
	esac
done <"$TMP/generated"

if [ "$status" -eq 0 ]; then
	echo "check_reproducible: all $(wc -l <"$TMP/generated") generated files match"
	# Generating in place is no check: a file the generators no longer make
	# would stay behind. So only a passing comparison writes the stamp.
	if [ -f "$TMP/stamp" ]; then
		cp "$TMP/stamp" "$TOOLS/content.stamp.new" && mv "$TOOLS/content.stamp.new" "$TOOLS/content.stamp"
	fi
fi
exit "$status"
