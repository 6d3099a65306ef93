# Sourced by the benchmarks: the generated files and the description run.
#
#   prepare_bench BUILD FILES RECORDS
#
# generates FILES files of RECORDS one-second records once into $data
# ($VAREK_BENCH_DATA, default /tmp/varek-bench-FILES-RECORDS), reads their
# period into $start and $end, and makes a work folder $work (removed on
# exit unless VAREK_BENCH_KEEP is set) holding home/, sortie/ and bench.dsc:
# bench/bench.dsc with its folders (@WORK@, @DATA@) and period (@START@,
# @END@) filled in.
prepare_bench() {
  local build=$1 files=$2 records=$3
  data=${VAREK_BENCH_DATA:-/tmp/varek-bench-$files-$records}
  if [ ! -f "$data/period.txt" ]; then
    echo "Génération de $files fichiers de $records enregistrements dans $data ..."
    "$build/bench/generate_records" "$data" "$files" "$records"
  fi
  start=$(sed -n 1p "$data/period.txt")
  end=$(sed -n 2p "$data/period.txt")

  work=$(mktemp -d)
  [ -n "${VAREK_BENCH_KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/home" "$work/sortie"
  local description
  IFS= read -r -d '' description <bench/bench.dsc || true
  description=${description//@WORK@/$work}
  description=${description//@DATA@/$data}
  description=${description//@START@/$start}
  description=${description//@END@/$end}
  printf '%s' "$description" >"$work/bench.dsc"
}
