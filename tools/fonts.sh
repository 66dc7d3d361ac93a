#!/usr/bin/env bash
# Copies the app's two font families into assets/fonts/ with their licences: Inter
# for text, Poppins for display titles.
#   Inter: Debian's fonts-inter.
#   Poppins: the npm package @expo-google-fonts/poppins (TTF files, SIL OFL 1.1),
#   fetched with `npm pack`.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="$here/assets/fonts"
mkdir -p "$out"
for w in Regular Medium SemiBold Bold; do
  cp /usr/share/fonts/opentype/inter/Inter-$w.otf "$out/"
done
cp /usr/share/doc/fonts-inter/copyright "$out/OFL-Inter.txt"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack --silent @expo-google-fonts/poppins@0.4.1 >/dev/null && tar xzf ./*.tgz)
for w in 400Regular 500Medium 600SemiBold 700Bold; do
  name="${w#???}"
  cp "$tmp/package/$w/Poppins_$w.ttf" "$out/Poppins-$name.ttf"
done
cp "$tmp/package/LICENSE_FONT" "$out/OFL-Poppins.txt"
