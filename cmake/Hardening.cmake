# Optimised builds for Linux are hardened as Debian hardens its packages, beside what the
# compiler does by itself (position-independent code, read-only relocations): string and
# memory calls checked against the sizes the compiler knows (_FORTIFY_SOURCE, which needs
# optimisation) and every symbol bound at the start (-z now). Sanitizer and fuzz builds go
# without.
if(NOT WIN32 AND NOT MIRVALTO_SANITIZE AND NOT MIRVALTO_FUZZ)
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,now)
endif()
