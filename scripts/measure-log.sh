# shellcheck shell=bash
# Sourced by the measuring scripts (bench, measure-window, sound-gaps): what the script prints also
# goes into a log of its own, build/measurements/NAME-YYYYMMDDTHHMMSSZ.txt under the repository
# (MEASURE_LOG_DIR names another folder), which is where a run's whole output is kept; the pages
# of docs/ keep only the tables of results.
measure_log() {  # NAME
  local dir=${MEASURE_LOG_DIR:-"$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/measurements"}
  mkdir -p "$dir"
  local file
  file="$dir/$1-$(date -u +%Y%m%dT%H%M%SZ).txt"
  echo "$1: the log of this run is $file" >&2
  exec > >(tee "$file")
}
