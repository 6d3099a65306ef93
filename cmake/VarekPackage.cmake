# The Debian package (cpack -G DEB, run by tools/package.sh): its version is
# the project's, its dependencies come from the shared libraries the programs
# link (dpkg-shlibdeps).
set(CPACK_PACKAGE_NAME varek)
set(CPACK_PACKAGE_VENDOR "Varek developers")
set(CPACK_PACKAGE_CONTACT "Varek developers <varek@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opening the results in a spreadsheet, and the text files with the desktop's
# editor (xdg-open).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-calc, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://varek.example.org/")
# The synopsis, then the long description in English and in French.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "regular time series from data-logger files
Varek turns a family of data-logger text files into one regular time
series: a time grid over a chosen period, one aggregate per column and step
(mean, last value, maximum, minimum, running sum), with wrong clocks
corrected and short gaps filled. It writes a result file and a tracking
file. The package holds the window (varek) and the command-line run of one
description (varek-batch).

Varek transforme une famille de fichiers texte d'enregistreurs en une série
temporelle régulière : une liste horodatée sur la période choisie, un agrégat
par colonne et par pas (moyenne, dernière valeur, maximum, minimum, cumul),
les horloges fausses corrigées et les courtes lacunes comblées. Il écrit un
fichier résultat et un fichier de suivi. Le paquet contient la fenêtre
(varek) et le traitement d'une description en ligne de commande
(varek-batch).")
include(CPack)
