#!/usr/bin/env bash
# Fails when a C++ file of src/ or tests/ is not as the repository's
# .clang-format lays it out; prints each file that differs, where it first
# differs, and how many. `clang-format -i FILE` lays a file out.
set -euo pipefail
cd "$(dirname "$0")/.."
clang-format --dump-config >/dev/null  # a .clang-format this version cannot read fails here
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h')
flagged=0
for file in "${files[@]}"; do
  if ! report=$(clang-format --dry-run -Werror "$file" 2>&1); then
    echo "${report%%$'\n'*}"
    flagged=$((flagged + 1))
  fi
done
echo "$flagged fichier(s) sur ${#files[@]} à reformater ($(clang-format --version))"
[ "$flagged" -eq 0 ]
