# The programs are built as Debian builds its own packages (dpkg-buildflags): fortified libc
# calls, a stack protector, position-independent executables, and relocations made read-only
# and bound at start. The sanitizer and fuzzer builds leave them out: their instrumentation
# checks the same calls itself, and fortified wrappers would hide them from it.
option(KADRIS_HARDENING "Build with Debian's hardening flags (not with the sanitizers)" ON)
if(KADRIS_HARDENING AND NOT KADRIS_SANITIZE AND NOT KADRIS_FUZZ)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  # _FORTIFY_SOURCE needs optimised code, and some compilers predefine another level.
  add_compile_options(-fstack-protector-strong
    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(-Wl,-z,relro,-z,now)
endif()
