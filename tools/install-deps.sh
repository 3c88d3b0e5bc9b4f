#!/usr/bin/env bash
# Installs what building, running and testing the programs needs (Debian 12).
set -euo pipefail
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  libsdl2-dev libgl-dev libgl1-mesa-dri libglu1-mesa-dev \
  libpng-dev zlib1g-dev libespeak-ng-dev espeak-ng-data netpbm \
  libgtest-dev libgmock-dev libbenchmark-dev \
  libx11-dev xvfb xauth file python3 \
  pngcheck tesseract-ocr tesseract-ocr-eng \
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev ffmpeg \
  clang libclang-rt-14-dev >/dev/null
