#!/usr/bin/env bash
# The README's recipes for a folder of descriptions, run as written: four
# descriptions made from the example, and a fifth that finds no file, go
# through tools/run_descriptions.sh (GNU parallel, four at a time) and through
# tools/slurm_descriptions.sh (each task index of the array in turn). Their
# result files must be byte for byte those of varek-batch run on each
# description one after another, their tracking files too but for the clock
# readings, and every description's exit status must be collected.
#
#   bash run_descriptions_test.sh VAREK_BATCH SOURCE_DIR
#
# Exits 77 (skipped) when GNU parallel is not installed.
set -euo pipefail
batch=$1
source_dir=$2

if ! command -v parallel >/dev/null; then
  echo "SKIP : GNU parallel introuvable (Debian parallel, installé par tools/setup.sh)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VAREK_HOME="$work/home"
mkdir -p "$VAREK_HOME" "$work/descriptions"
cd "$work"
cp -r "$source_dir/examples/data" data # the description reads ./data/

# <name> then the sed expressions that make it from the example.
make_description() {
  local name=$1
  shift
  local expressions=()
  for expression in "$@"; do expressions+=(-e "$expression"); done
  sed "${expressions[@]}" "$source_dir/examples/stations.dsc" >"descriptions/$name.dsc"
}
make_description horaire 's/^//'
make_description max_3h 's/^Label_pas_dsc.caption=.*/Label_pas_dsc.caption= 03:00:00/' \
  's/^RadioGroup_methode_ItemIndex=.*/RadioGroup_methode_ItemIndex= 2/'
make_description derniere_30mn 's/^Label_pas_dsc.caption=.*/Label_pas_dsc.caption= 00:30:00/' \
  's/^RadioGroup_methode_ItemIndex=.*/RadioGroup_methode_ItemIndex= 1/'
make_description pression_6h 's/^Edit_col_cochee.text=.*/Edit_col_cochee.text= 5/' \
  's/^Label_pas_dsc.caption=.*/Label_pas_dsc.caption= 06:00:00/' \
  's/^RadioGroup_methode_ItemIndex=.*/RadioGroup_methode_ItemIndex= 5/'
make_description sans_fichier 's/^Edit_masque.text=.*/Edit_masque.text= absent/'
names=(derniere_30mn horaire max_3h pression_6h sans_fichier)

fail() {
  echo "ÉCHEC : $*" >&2
  exit 1
}

# The tracking file with its clock readings (the start time, the durations)
# blanked: they are the only part that may differ from one run to the next.
without_clock() {
  awk -F '\t' -v OFS='\t' '
    /^t0 = / || /dur.e totale/ { print "<horloge>"; next }
    NF >= 13 && $2 ~ /^[0-9]+ $/ { $13 = "<horloge>" }
    { print }' "$1"
}

# Every run writes to out/, then out/ is moved aside: the tracking files name
# their folder, which must be the same for the runs compared.
declare -A expected
for name in "${names[@]}"; do
  code=0
  "$batch" "descriptions/$name.dsc" --output-dir "out/$name" --jobs 1 --quiet \
    >/dev/null 2>&1 || code=$?
  expected[$name]=$code
done
mv out one_after_another
[ "${expected[horaire]}" -eq 0 ] || fail "l'exemple horaire sort avec ${expected[horaire]}"
[ "${expected[sans_fichier]}" -eq 1 ] ||
  fail "la description sans fichier sort avec ${expected[sans_fichier]}, attendu 1"

# Same files as one after another, in out/<name>/ of every description.
compare_results() {
  local label=$1
  for name in "${names[@]}"; do
    local ours=out/$name theirs=one_after_another/$name
    diff <(cd "$theirs" 2>/dev/null && ls -A) <(cd "$ours" 2>/dev/null && ls -A) >/dev/null ||
      fail "$label, $name : fichiers $(ls -A "$ours" 2>/dev/null | tr '\n' ' ')" \
        "au lieu de $(ls -A "$theirs" 2>/dev/null | tr '\n' ' ')"
    for file in "$theirs"/*; do
      [ -e "$file" ] || continue
      local mine=$ours/${file##*/}
      if [[ $file == *.TXT ]]; then
        cmp -s <(without_clock "$file") <(without_clock "$mine") ||
          fail "$label, $name : le suivi ${file##*/} diffère"
      else
        cmp -s "$file" "$mine" || fail "$label, $name : ${file##*/} diffère"
      fi
    done
  done
}

# GNU parallel, four at a time: exits 1 and names the failed description.
code=0
VAREK_BATCH=$batch bash "$source_dir/tools/run_descriptions.sh" descriptions out 4 \
  >parallel.out 2>parallel.err || code=$?
[ "$code" -eq 1 ] || fail "run_descriptions.sh sort avec $code, attendu 1 : $(cat parallel.err)"
grep -q "descriptions/sans_fichier.dsc	1" parallel.err ||
  fail "l'échec de sans_fichier n'est pas signalé : $(cat parallel.err)"
[ "$(wc -l <out/joblog.tsv)" -eq $((${#names[@]} + 1)) ] ||
  fail "le journal de parallel n'a pas une ligne par description : $(cat out/joblog.tsv)"
for name in "${names[@]}"; do
  grep -qx "descriptions/$name.dsc	${expected[$name]}" out/status.tsv ||
    fail "parallel, $name : code ${expected[$name]} absent de status.tsv : $(cat out/status.tsv)"
done
rm out/joblog.tsv out/status.tsv
compare_results parallel
mv out parallel

# The Slurm array, each task index in turn as Slurm would set it.
for task in "${!names[@]}"; do
  code=0
  SLURM_ARRAY_TASK_ID=$task SLURM_CPUS_PER_TASK=2 VAREK_BATCH=$batch \
    bash "$source_dir/tools/slurm_descriptions.sh" descriptions out >/dev/null 2>&1 || code=$?
  name=${names[task]}
  [ "$code" -eq "${expected[$name]}" ] ||
    fail "slurm, tâche $task ($name) sort avec $code, attendu ${expected[$name]}"
  [ "$(cat "out/$name.status")" = "${expected[$name]}" ] ||
    fail "slurm, tâche $task ($name) : out/$name.status contient $(cat "out/$name.status")"
  rm "out/$name.status"
done
compare_results slurm
echo "OK"
