# Compresses a file as Debian wants its man pages and changelogs: best compression, and no
# name or time stamp inside, so that the same input always gives the same bytes.
include_guard(GLOBAL)
find_program(KADRIS_GZIP gzip REQUIRED)

function(kadris_gzip_file INPUT OUTPUT)
  execute_process(COMMAND ${KADRIS_GZIP} -9n -c ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${INPUT}: ${failed}")
  endif()
endfunction()
