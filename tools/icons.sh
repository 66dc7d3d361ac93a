#!/usr/bin/env bash
# Copies the icons the screens draw into assets/icons/<name>.svg, with the licence.
#   Source: the npm package @material-design-icons/svg (Apache-2.0), its "filled"
#   style, fetched with `npm pack` into a temporary folder.
# To add an icon, add its name (the file name in the package, without ".svg") to
# ICONS below and run the script again from anywhere.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="$here/assets/icons"
version=0.14.15
ICONS=(
  # frame and navigation
  arrow_back chevron_left close crop_square filter_none remove expand_more menu home
  # hubs, drawer and pages
  notifications info description mail share logout edit key school north_east
  person lock settings dark_mode light_mode help
  # practice and analysis
  sports_esports menu_book trending_up emoji_events timer leaderboard refresh
  # fields and states
  visibility visibility_off broken_image search check check_circle error
  arrow_drop_down phone alternate_email calendar_today
  # contests and spelling
  play_arrow volume_up backspace lightbulb star
)
mkdir -p "$out" "$here/assets/licenses"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack --silent "@material-design-icons/svg@$version" >/dev/null && tar xzf ./*.tgz)
for name in "${ICONS[@]}"; do
  src="$tmp/package/filled/$name.svg"
  if [ ! -f "$src" ]; then
    echo "icons.sh: no icon named $name in @material-design-icons/svg $version" >&2
    exit 1
  fi
  cp "$src" "$out/$name.svg"
done
cp "$tmp/package/LICENSE" "$here/assets/licenses/material-design-icons-Apache-2.0.txt"
echo "icons.sh: ${#ICONS[@]} icons in assets/icons"
