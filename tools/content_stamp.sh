#!/bin/sh
# The stamp of the generated content, kept in tools/content.stamp: a hash of
# tools/, a hash of the files they make (res/ and mods/ but their README.md
# files and the translations in po/, which are not generated), and the
# versions of the Debian packages whose work lands in those files (PIL and
# the libraries it draws and writes with, sox, the Ogg encoder, the fonts). While all three are as they were when the committed
# files last matched a fresh generation, generating again would only repeat
# that comparison; a change to any generator, any generated file or any of
# those packages makes the stamp stale.
#
#   tools/content_stamp.sh           prints the stamp of the tree as it is
#   tools/content_stamp.sh --write   writes it to tools/content.stamp
#   tools/content_stamp.sh --check   exits 0 when tools/content.stamp is the
#                                    tree's stamp; otherwise prints one line
#                                    saying why not and exits 1
set -eu

TOOLS=$(cd "$(dirname "$0")" && pwd)
REPO=$(dirname "$TOOLS")
STAMP=$TOOLS/content.stamp
PACKAGES="python3-pil python3.11 zlib1g libpng16-16 libfreetype6 libraqm0 libimagequant0
sox libsox3 libsox-fmt-base vorbis-tools libvorbisenc2 libvorbis0a libogg0
fonts-dejavu-core fonts-dejavu-extra fonts-ebgaramond fonts-droid-fallback"

# hash_of FIND_ARGS...: one hash over the names and contents of the files
# found from the repository's root, in a fixed order.
hash_of() {
	(cd "$REPO" && find "$@" -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum | sha256sum | cut -d' ' -f1)
}

stamp() {
	command -v dpkg-query >/dev/null 2>&1 || { echo "no dpkg-query: the generators' package versions are unknown" >&2; return 1; }
	echo "tools $(hash_of tools ! -name 'content.stamp*' ! -name '*.pyc')"
	echo "generated $(hash_of res mods ! -name README.md ! -path '*/po/*')"
	for package in $PACKAGES; do
		echo "package $package $(dpkg-query -W -f='${Version}' "$package" 2>/dev/null || echo none)"
	done
}

case "${1:-}" in
"")
	stamp
	;;
--write)
	stamp >"$STAMP.new" && mv "$STAMP.new" "$STAMP"
	;;
--check)
	[ -f "$STAMP" ] || { echo "no stamp of a passing check (tools/content.stamp)"; exit 1; }
	now=$(stamp 2>&1) || { echo "$now"; exit 1; }
	[ "$now" = "$(cat "$STAMP")" ] && exit 0
	# The first line that differs says why.
	reason=$(echo "$now" | while read -r kind name value; do
		key=$kind
		[ "$kind" = package ] && key="$kind $name"
		was=$(grep "^$key " "$STAMP" || true)
		[ "$was" = "$kind $name${value:+ $value}" ] && continue
		case "$kind" in
		tools) echo "tools/ changed since the stamp" ;;
		generated) echo "the generated files in res/ or mods/ changed since the stamp" ;;
		package) echo "$name is $value here, the stamp was made with ${was:+${was##* }}" ;;
		esac
		break
	done)
	echo "${reason:-the stamp lists other packages than this check}"
	exit 1
	;;
*)
	echo "usage: $0 [--write | --check]" >&2
	exit 2
	;;
esac
