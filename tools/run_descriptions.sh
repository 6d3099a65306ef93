#!/usr/bin/env bash
# Runs every description (*.dsc, *.DSC) of a folder through varek-batch with
# GNU parallel (Debian `parallel`), several at a time on one machine. Each
# description writes to an output folder of its own, and parallel's job log
# keeps the exit status of each run.
#
#   bash tools/run_descriptions.sh DESCRIPTIONS OUTPUT [RUNS]
#
#   DESCRIPTIONS  the folder of the descriptions; a relative directory named in a
#                 description is read from the current folder, as varek-batch does
#   OUTPUT        receives OUTPUT/<name>/ for each description <name>.dsc (its result
#                 and tracking files), OUTPUT/joblog.tsv (parallel's job log: one line a
#                 run, column 7 its exit status) and OUTPUT/status.tsv (one line a
#                 description: its file, then its exit status)
#   RUNS          descriptions run at a time (default 4). Each varek-batch reads its files
#                 with nproc / RUNS threads (--jobs), so that the runs together use the
#                 cores once, not RUNS times over.
#
# VAREK_BATCH names the program (default: varek-batch on PATH). The messages of
# each run are printed whole, one run after another, each line tagged with the
# description's name. Exits 0 when every description exited 0; otherwise names
# each one that did not, with its status, and exits 1.
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "Usage : bash tools/run_descriptions.sh DESCRIPTIONS SORTIE [EXECUTIONS]" >&2
  exit 2
fi
descriptions=$1
output=$2
runs=${3:-4}
batch=${VAREK_BATCH:-varek-batch}

shopt -s nullglob
files=("$descriptions"/*.dsc "$descriptions"/*.DSC)
shopt -u nullglob
if [ ${#files[@]} -eq 0 ]; then
  echo "Aucune description (*.dsc) dans $descriptions" >&2
  exit 2
fi
threads=$(($(nproc) / runs))
[ "$threads" -ge 1 ] || threads=1

mkdir -p "$output"
# -q hands each argument to varek-batch as it is, spaces included;
# {/.} is the description's file name without its folder and extension.
status=0
printf '%s\0' "${files[@]}" |
  parallel --will-cite -0 -q --jobs "$runs" --joblog "$output/joblog.tsv" \
    --tagstring '{/.}' \
    "$batch" {} --output-dir "$output/{/.}" --jobs "$threads" --quiet ||
  status=$?

# The job log's sequence number (column 1) is the description's place in the
# list given to parallel; a run killed by a signal (column 8) counts as failed.
awk -F '\t' 'NR > 1 { print $1 "\t" ($8 != 0 ? 128 + $8 : $7) }' "$output/joblog.tsv" |
  sort -n |
  while IFS=$'\t' read -r seq code; do
    printf '%s\t%s\n' "${files[seq - 1]}" "$code"
  done >"$output/status.tsv"

failed=$(awk -F '\t' '$2 != 0' "$output/status.tsv")
if [ -n "$failed" ] || [ "$status" -ne 0 ]; then
  echo "Descriptions en échec (fichier, code de sortie) :" >&2
  printf '%s\n' "$failed" >&2
  exit 1
fi
