#!/usr/bin/env bash
# Regenerates the two clips the player ships in src/resources with ffmpeg:
#   base.mp4     the idle loop: small and slow, since it plays for as long as
#                nothing else does (320x180, 5 frames a second, 4 s, no sound);
#   offline.mp4  shown when a channel cannot be played: a plain ground without
#                words, since the player draws them over it in the interface's
#                language.
# Usage: scripts/make_clips.sh [output folder] (default src/resources)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="${1:-$ROOT/src/resources}"
X264=(-c:v libx264 -preset veryslow -tune stillimage -pix_fmt yuv420p -movflags +faststart -an)

ffmpeg -v error -y -f lavfi \
    -i "gradients=s=320x180:r=5:d=4:c0=0x0b1628:c1=0x1d3a66:x0=0:y0=0:x1=320:y1=180:speed=0.02" \
    "${X264[@]}" -crf 16 -g 20 "$OUT/base.mp4"

ffmpeg -v error -y -f lavfi -i "color=c=0x2a0a0a:s=640x360:r=5:d=3" \
    "${X264[@]}" -crf 28 -g 15 "$OUT/offline.mp4"
