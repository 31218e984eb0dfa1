# `cpack -G DEB` in the build folder makes pipeball_VERSION_ARCH.deb. The libraries the binary
# links are found by dpkg-shlibdeps; what it only loads or reads at run time is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pipeball)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: steer a ball through the gaps of brick rings")
set(CPACK_PACKAGE_DESCRIPTION
    "A ball flies down an endless rotating tube and coloured brick rings come at\n"
    "it. Steer around the tube to slip through their gaps, collect rubies, spend\n"
    "them on ball skins and tube backgrounds, and beat your best score.")
set(CPACK_PACKAGE_CONTACT "pipeball developers <developers@pipeball.games>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libjvm is opened when the Java side starts, the fonts are found through fontconfig, harfbuzz's
# subsetter is opened when the fonts' subsets are cut and SDL opens the GL driver itself (through
# EGL, or GLX when EGL gives no context).
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS openjdk-17-jre-headless fontconfig
     "fonts-noto-cjk | fonts-wqy-microhei" fonts-material-design-icons-iconfont
     libharfbuzz-subset0 libegl1 libgl1 libgl1-mesa-dri)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/deb_layout.cmake)
include(CPack)
