# make deb: a Debian package of what cmake --install puts in place.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "orvensa")
set(CPACK_PACKAGE_VENDOR "WERANDO")
set(CPACK_PACKAGE_CONTACT "WERANDO <orvensa@werando.pl>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animation of a linearly polarised electromagnetic wave")
set(CPACK_PACKAGE_DESCRIPTION
    "A small teaching program that shows a linearly polarised electromagnetic
wave as an animated three-dimensional line drawing: the electric field as a
red curve with its arrows along the vertical axis, the magnetic field as a
blue curve across it, and the wave travelling along the propagation axis.
Sliders change the wavelength, the amplitude, the angle of view and the
rotation; the picture can be copied and saved, also as an animated GIF of
one period. The texts of the program are Polish.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://werando.pl/orvensa/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps can't see them: the window system's
# plugin, and Qt's Polish strings and the faces the texts are laid out for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation2, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# Packing never builds: `make deb` builds first, and the package's test packs
# the tree the suite has built while other tests read it (a build there would
# rewrite the page's files under the page's own tests).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
