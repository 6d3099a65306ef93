#!/usr/bin/env bash
# varek-batch against an embedded analytical SQL database doing the same
# aggregation: DuckDB, run from node (bench/sql_mean.cjs), on the files of
# bench/run.sh (default 100 x 86 400 one-second records), the 15-minute mean
# of every value column over the period the files cover, a record at exactly
# a grid time belonging to that line ("(inf ou =)"). Both use all the cores
# (varek-batch --jobs N, DuckDB's threads) and are timed in the same loop, R
# times each (default 5), taking turns at running first, each run a whole
# process as a user would start it (DuckDB's own time, without node's
# start, is shown too). Prints the best and the median of each and the
# ratio of the times, then checks that DuckDB's means and counts agree with
# varek-batch's result file (to 0,001: the last digit may differ on a tie,
# varek-batch rounding the exact mean and DuckDB a double) and shows a few
# lines of both, and the first that differ in digits.
#
#   bash bench/sql_compare.sh [F] [N] [R]
#   bash bench/sql_compare.sh install     only installs DuckDB
#
# DuckDB comes from npm (@duckdb/node-api, the version below, which ships its
# library for linux-x64), installed on first use into $VAREK_BENCH_TOOLS
# (default ~/.cache/varek-bench/duckdb-VERSION); it then runs offline. It
# needs node and npm (Debian: nodejs npm) and is no part of the build or the
# tests. The files are those of bench/prepare.sh ($VAREK_BENCH_DATA); the
# build is the core preset's, or $VAREK_BENCH_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."
duckdb_version=1.5.6-r.1
tools=${VAREK_BENCH_TOOLS:-${XDG_CACHE_HOME:-$HOME/.cache}/varek-bench/duckdb-$duckdb_version}

install_duckdb() {
  [ -f "$tools/node_modules/@duckdb/node-api/package.json" ] && return
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    echo "node et npm manquent : sudo apt-get install nodejs npm" >&2
    exit 1
  fi
  echo "Installation de DuckDB (@duckdb/node-api $duckdb_version, npm) dans $tools ..."
  mkdir -p "$tools"
  npm install --prefix "$tools" --save-exact --no-audit --no-fund --loglevel error \
    "@duckdb/node-api@$duckdb_version" >/dev/null
}
install_duckdb
[ "${1:-}" = install ] && exit 0

files=${1:-100}
records=${2:-86400}
runs=${3:-5}
build=${VAREK_BENCH_BUILD:-build/core}
cores=$(nproc)
step=900

if [ "$build" = build/core ]; then
  cmake --preset core >/dev/null
fi
cmake --build "$build" --target varek-batch generate_records >/dev/null

source bench/prepare.sh
prepare_bench "$build" "$files" "$records"

# The elapsed seconds of a command.
timed() {
  local t0 t1
  t0=$(date +%s.%N)
  "$@"
  t1=$(date +%s.%N)
  awk -v t0="$t0" -v t1="$t1" 'BEGIN { printf "%.3f", t1 - t0 }'
}
run_varek() {
  rm -rf "$work/sortie" && mkdir -p "$work/sortie"
  VAREK_HOME="$work/home" "$build/src/cli/varek-batch" "$work/bench.dsc" --quiet \
    --jobs "$cores" >"$work/out.txt"
}
run_duckdb() {
  NODE_PATH="$tools/node_modules" node bench/sql_mean.cjs "$data" "$start" "$end" "$step" \
    "$work/duckdb.txt" "$cores" >"$work/query.txt"
}

echo "$files fichiers x $records enregistrements, du $start au $end, pas 00:15:00, $cores cœurs"
varek_times=()
duckdb_times=()
query_times=()
for run in $(seq "$runs"); do
  # The two take turns at running first.
  if ((run % 2)); then
    varek_times+=("$(timed run_varek)")
    duckdb_times+=("$(timed run_duckdb)")
  else
    duckdb_times+=("$(timed run_duckdb)")
    varek_times+=("$(timed run_varek)")
  fi
  query_times+=("$(cat "$work/query.txt")")
  echo "passe $run : varek-batch ${varek_times[-1]} s, DuckDB ${duckdb_times[-1]} s" \
    "(dont la requête ${query_times[-1]} s)"
done

# The best and the median of the times given: "best median".
best_median() {
  printf '%s\n' "$@" | sort -n | awk '
    { t[NR] = $1 }
    END { printf "%s %s\n", t[1], NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}
read -r varek_best varek_median < <(best_median "${varek_times[@]}")
read -r duckdb_best duckdb_median < <(best_median "${duckdb_times[@]}")
read -r query_best query_median < <(best_median "${query_times[@]}")
awk -v n="$((files * records))" -v vb="$varek_best" -v vm="$varek_median" \
  -v db="$duckdb_best" -v dm="$duckdb_median" -v qb="$query_best" -v qm="$query_median" \
  -v version="$duckdb_version" 'BEGIN {
  printf "varek-batch : meilleure passe %.2f s (%.0f enregistrements par seconde), médiane %.2f s (%.0f)\n", vb, n / vb, vm, n / vm
  printf "DuckDB %s : meilleure passe %.2f s (%.0f enregistrements par seconde), médiane %.2f s (%.0f)\n", version, db, n / db, dm, n / dm
  printf "DuckDB, la requête seule : meilleure %.2f s, médiane %.2f s\n", qb, qm
  printf "rapport des temps varek-batch / DuckDB : %.2f (médianes), %.2f (meilleures) ; cible : au plus 0.50\n", vm / dm, vb / db
  printf "rapport à la requête seule : %.2f (médianes), %.2f (meilleures)\n", vm / qm, vb / qb
}'

# The check: DuckDB's lines against varek-batch's, by date.
result=$(tail -n 1 "$work/out.txt")
echo "vérification : $result contre le résultat de DuckDB"
tr -d '\r' <"$result" | awk -F '\t' -v shown=3 '
  NR == FNR { if (FNR > 1) varek[$1] = $0; next }
  FNR == 1 { next }
  {
    ++lines
    if (!($1 in varek)) { ++missing; next }
    split(varek[$1], v, "\t")
    same = v[6] == $6
    digits = same
    for (k = 2; k <= 5; ++k) {
      a = v[k]; b = $k; sub(",", ".", a); sub(",", ".", b)
      if (a - b > 0.0011 || b - a > 0.0011) same = 0
      if (v[k] != $k) digits = 0
    }
    if (same) ++agreeing
    if (digits) ++identical
    if (lines <= shown || !same || (!digits && ++rounded <= shown)) {
      printf "  varek-batch : %s\n  DuckDB      : %s\n", varek[$1], $0
    }
    delete varek[$1]
  }
  END {
    left = length(varek)
    printf "%d lignes de DuckDB : %d en accord avec varek-batch (moyennes à 0,001 près,", lines, agreeing
    printf " nombres de mesures égaux), dont %d aux mêmes chiffres ; %d absentes de varek-batch", identical, missing
    printf " ; %d lignes de varek-batch absentes de DuckDB\n", left
    exit !(agreeing == lines && left == 0)
  }' - "$work/duckdb.txt"
