#pragma once
// Station names and dates read from file names (and the station from a
// file's content), by the two short rules of the description.
