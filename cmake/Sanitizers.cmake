# -DMIRVALTO_SANITIZE=address,undefined builds everything with those sanitizers.
set(MIRVALTO_SANITIZE "" CACHE STRING "Comma-separated sanitizers (address,undefined,...)")
if(MIRVALTO_SANITIZE)
  add_compile_options(-fsanitize=${MIRVALTO_SANITIZE} -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=${MIRVALTO_SANITIZE})
endif()
