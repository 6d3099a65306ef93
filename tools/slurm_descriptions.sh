#!/usr/bin/env bash
#SBATCH --job-name=varek
#SBATCH --array=0-3
#SBATCH --cpus-per-task=4
#SBATCH --mem=2G
#SBATCH --time=01:00:00
#SBATCH --output=varek-%A_%a.log
# One task of a Slurm job array per description: task i runs the i-th
# description (from 0) of DESCRIPTIONS through varek-batch, with as many
# threads as the task has cores, into OUTPUT/<name>/, and writes its exit
# status to OUTPUT/<name>.status. Submit it with an array as long as the
# folder (sbatch's --array replaces the one above; %20 runs 20 at a time):
#
#   n=$(ls DESCRIPTIONS/*.dsc DESCRIPTIONS/*.DSC 2>/dev/null | wc -l)
#   sbatch --array=0-$((n - 1))%20 tools/slurm_descriptions.sh DESCRIPTIONS OUTPUT
#
# Each task exits with varek-batch's status, which Slurm keeps:
#   sacct -j JOBID -X --format=JobID%20,State,ExitCode    (ExitCode 1:0 is status 1)
#   grep -v '^0$' OUTPUT/*.status                          (the failed descriptions)
# VAREK_BATCH names the program (default: varek-batch on PATH). The task's
# messages go to the job log (varek-JOBID_TASK.log).
set -euo pipefail

if [ $# -ne 2 ] || [ -z "${SLURM_ARRAY_TASK_ID:-}" ]; then
  echo "Usage : sbatch --array=0-N tools/slurm_descriptions.sh DESCRIPTIONS SORTIE" >&2
  exit 2
fi
descriptions=$1
output=$2
batch=${VAREK_BATCH:-varek-batch}

# Every task lists the folder in the same order, whatever the node's locale.
export LC_COLLATE=C
shopt -s nullglob
files=("$descriptions"/*.dsc "$descriptions"/*.DSC)
shopt -u nullglob
task=$SLURM_ARRAY_TASK_ID
if [ "$task" -ge ${#files[@]} ]; then
  echo "Tâche $task : il n'y a que ${#files[@]} descriptions dans $descriptions" >&2
  exit 2
fi
file=${files[task]}
name=$(basename "${file%.*}")

mkdir -p "$output"
status=0
"$batch" "$file" --output-dir "$output/$name" --jobs "${SLURM_CPUS_PER_TASK:-1}" --quiet ||
  status=$?
echo "$status" >"$output/$name.status"
exit "$status"
