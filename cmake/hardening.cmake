# The hardening Debian builds its packages with (dpkg-buildflags with hardening=+all): fortified
# libc calls, stack protector, format checks, a read-only GOT bound at start (relro, bindnow) and
# position-independent executables. For every optimised build, so the Release game and its .deb
# both have it; not for Debug, where fortify needs optimisation and the sanitizers check more.
set(SQUIRMALOO_HARDENING_DEFAULT ON)
if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR SQUIRMALOO_SANITIZE OR SQUIRMALOO_FUZZ)
  set(SQUIRMALOO_HARDENING_DEFAULT OFF)
endif()
option(SQUIRMALOO_HARDENING "Build with Debian's hardening flags" ${SQUIRMALOO_HARDENING_DEFAULT})

if(SQUIRMALOO_HARDENING)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES C CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
