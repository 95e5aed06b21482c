cmake_minimum_required(VERSION 3.25)
# Fails when a source file includes a header of a folder that its own folder may not use, so the
# libraries and the folders inside core/ and input/ have no include cycles. Headers of core are included by their
# path inside core/ ("env/...", "list/..."), those of the window libraries by their path from the
# project's top ("ui/...", "shell/...").
#
# One row per folder, from the bottom up: the folder, then the folders right beneath it. A folder may
# include its own headers and those of every folder beneath it, directly or further down.
set(layers
    "core/env"                          # platform facts, colours, the feedback interface and its registration
    "core/io         core/env"          # save files and regular-file reading
    "core/kanji      core/io"           # kanji entries
    "core/name       core/kanji"        # family and given names as entries
    "core/judgement  core/name"         # fortune tables, sex, the five-grid calculator
    "core/dictionary core/judgement"    # the kanji and name dictionaries and their reader
    "core/settings   core/dictionary"   # typed settings files and the settings store
    "core/record     core/settings"     # a name with its judgement, as lists hold it
    "core/list       core/record"       # name lists, ordering and marking
    "core/search     core/list"         # the name search engine
    "core/listfile   core/search"       # name-list files
    "core/report     core/listfile"     # HTML reports, the browser launcher, the kanji exclusion file
    "core/model      core/report"       # the name-list table model
    "core/state      core/model"        # the plain state of the sheets
    "core/services   core/state"        # the process-wide services built from the folders below
    "ui              core/services"     # the window library every window builds on
    "input/kanji     ui"                # the kanji dictionary sheet
    "input/search    ui"                # the search job and its run, for whichever sheet starts it
    "input/naming    input/search"      # the naming sheet and the condition panels
    "input/wizard    input/naming"      # the easy naming wizard, on the naming sheet's panels
    "sheets          ui"                # the list and judgement sheets
    "shell           input/kanji input/wizard sheets" # the main window and the program's start-up
)

# The folders each folder may include: itself and, through the rows before it, everything beneath.
set(folders "")
foreach(row IN LISTS layers)
  string(REGEX MATCHALL "[^ ]+" words "${row}")
  list(POP_FRONT words folder)
  set(allowed_${folder} "${folder}")
  foreach(beneath IN LISTS words)
    if(NOT beneath IN_LIST folders)
      message(FATAL_ERROR "the layers name ${beneath} beneath ${folder} before its own row")
    endif()
    list(APPEND allowed_${folder} ${allowed_${beneath}})
  endforeach()
  list(REMOVE_DUPLICATES allowed_${folder})
  list(APPEND folders "${folder}")
endforeach()

set(offences "")
# Every folder of core/ and input/ needs a row, or its files would go unchecked.
file(GLOB layered_entries RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/core/*" "${SOURCE_DIR}/input/*")
foreach(entry IN LISTS layered_entries)
  if(IS_DIRECTORY "${SOURCE_DIR}/${entry}" AND NOT entry IN_LIST folders)
    list(APPEND offences "${entry}/ has no place in the layers")
  endif()
endforeach()

foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"(([^\"/]+)/[^\"]*)\".*" "\\1;\\2" parts "${line}")
      list(GET parts 0 header)
      list(GET parts 1 first)
      string(REGEX MATCH "^[^/]+/[^/]+" area "${header}")
      # An area of input/ by its path, a window library by its own name, a folder of core by its name
      # inside core/.
      if(area IN_LIST folders)
        set(target "${area}")
      elseif(first IN_LIST folders)
        set(target "${first}")
      else()
        set(target "core/${first}")
      endif()
      if(NOT target IN_LIST allowed_${folder})
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
        list(APPEND offences "${shown} includes ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(offences)
  string(REPLACE ";" "\n" report "${offences}")
  message(FATAL_ERROR "includes against the layering:\n${report}")
endif()
message(STATUS "every include follows the layering")
