# Fails when a folder of SOURCE_DIR includes a header of a folder above it. The folders from the
# bottom up; each may include its own headers and those of the folders before it, nothing else.
set(layers
    env          # platform facts, colours, the feedback interface and its registration
    io           # save files and regular-file reading
    kanji        # kanji entries
    name         # family and given names as entries
    judgement    # fortune tables, sex, the five-grid calculator
    dictionary   # the kanji and name dictionaries and their reader
    settings     # typed settings files and the settings store
    record       # a name with its judgement, as lists hold it
    list         # name lists, ordering and marking
    search       # the name search engine
    listfile     # name-list files
    report       # HTML reports, the browser launcher, the kanji exclusion file
    model        # the name-list table model
    state        # the plain state of the sheets
    services     # the process-wide services built from the folders below
)
file(GLOB folders RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(offenders "")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${folder}")
    continue()
  endif()
  list(FIND layers "${folder}" level)
  if(level EQUAL -1)
    list(APPEND offenders "${folder}/ has no place in the layers")
    continue()
  endif()
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" target "${line}")
      list(FIND layers "${target}" targetLevel)
      if(targetLevel GREATER level OR targetLevel EQUAL -1)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
        list(APPEND offenders "${shown}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(offenders)
  string(REPLACE ";" "\n" report "${offenders}")
  message(FATAL_ERROR "core/ includes against its layers:\n${report}")
endif()
message(STATUS "every include in core/ goes down its layers")
