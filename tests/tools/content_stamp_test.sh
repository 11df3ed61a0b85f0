#!/usr/bin/env bash
# The content stamp lets the reproducibility check skip only while nothing it
# covers has changed: in a small tree of its own, a hand-edited generated
# file, a changed generator, an added generated file and a missing stamp each
# make the check fail with its reason; the untouched tree passes.
#
#   tests/tools/content_stamp_test.sh
set -uo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tollbrook-stamp.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/tools" "$work/res/gfx" "$work/mods"
cp "$repo/tools/content_stamp.sh" "$work/tools/"
echo 'print("draw")' >"$work/tools/gen.py"
echo '<settings/>' >"$work/res/settings.xml"
echo 'png' >"$work/res/gfx/a.png"
echo 'notes' >"$work/res/README.md"
stamp() { "$work/tools/content_stamp.sh" "$@"; }

# expect REASON: the check fails and names REASON; the tree is then reset.
expect() {
    local said
    said=$(stamp --check) && fail "the check passed after: $1"
    [[ $said == *"$1"* ]] || fail "expected a reason with \"$1\", got \"$said\""
    echo "   $said"
}

stamp --check >/dev/null && fail "the check passed without a stamp"
expect "no stamp"
stamp --write
stamp --check || fail "the untouched tree does not match its own stamp"
echo 'notes, longer' >"$work/res/README.md"
stamp --check || fail "a README beside the content made the stamp stale"

cp "$work/res/gfx/a.png" "$work/a.bak"
echo 'png, edited by hand' >"$work/res/gfx/a.png"
expect "generated files"
cp "$work/a.bak" "$work/res/gfx/a.png"

echo 'extra' >"$work/mods/new.tbkmod"
expect "generated files"
rm "$work/mods/new.tbkmod"

echo 'print("draw again")' >"$work/tools/gen.py"
expect "tools/"
echo 'print("draw")' >"$work/tools/gen.py"

sed -i 's/^package python3-pil .*/package python3-pil 0.0-old/' "$work/tools/content.stamp"
expect "python3-pil"
stamp --write
stamp --check || fail "the tree put back does not match"
echo "PASS content_stamp"
