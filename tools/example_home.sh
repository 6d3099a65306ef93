# Sourced by example.sh and screenshot.sh: a folder of its own for the
# example in the window, below build/. The description reads ./data/ and
# writes to ./sortie/ from the folder the program starts in; the program's
# settings and working files go to its home/ (VAREK_HOME), where the period
# file holds the period and step of the example: 01/03/2024 to 04/03/2024,
# one hour.
prepare_example_home() {
  local folder=$1
  rm -rf "$folder"
  mkdir -p "$folder/data" "$folder/sortie" "$folder/home"
  cp examples/stations.dsc "$folder/"
  cp examples/data/*.csv "$folder/data/"
  printf '%s\r\n' "01/03/2024 00:00:00" "04/03/2024 00:00:00" "01:00:00" "" "1" "0" "0" \
    > "$folder/home/varek.2dt"
}
