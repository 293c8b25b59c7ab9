# hexwend_found_option(NAME "doc" FOUND): an option that is on where what it
# needs was found. Until it is set to something else, it follows what is
# found, so that a package installed after the first configure turns the
# option on in the same build folder.
function(hexwend_found_option name doc found)
  if(found)
    set(default ON)
  else()
    set(default OFF)
  endif()
  if(NOT DEFINED CACHE{${name}} OR "$CACHE{${name}}" STREQUAL "$CACHE{HEXWEND_DEFAULT_${name}}")
    set(${name} ${default} CACHE BOOL "${doc}" FORCE)
    set(HEXWEND_DEFAULT_${name} ${default} CACHE INTERNAL "The value ${name} takes unless set")
  else()
    # Set by hand (-D): kept as it is, and shown as the switch it is.
    set(${name} "$CACHE{${name}}" CACHE BOOL "${doc}" FORCE)
  endif()
endfunction()
