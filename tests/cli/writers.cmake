# Every file plexaro-cli writes (save, render to PNG, SVG and PDF, render --order) is written by
# one rule: whole or not at all, through links, keeping the old file's mode, refusing read-only
# files, writing named pipes in place; a size limit or a full disk leaves the old file byte for
# byte, no temporary file and one message; a folder that cannot be flushed after the rename is
# told as what it is.
include(${SOURCE_DIR}/tests/cli/support/helpers.cmake)

set(ENV{PLEXARO_PICTURES} "${SOURCE_DIR}/resources/pictures")

# The writers: the command, and the extension of its file. The design file of ten colours is
# 555 bytes, more than one 512-byte block of the size limit.
set(multi "1:000000<sc>1:111111<sc>1:222222<sc>1:333333<sc>1:444444<sc>1:555555<sc>1:666666<sc>1:777777<sc>1:888888<sc>91:999999")
set(writers save png svg pdf order)
set(cmd_save save --multicolor ${multi})
set(ext_save RUG)
set(cmd_png render)
set(ext_png png)
set(cmd_svg render)
set(ext_svg svg)
set(cmd_pdf render)
set(ext_pdf pdf)
set(cmd_order render --order)
set(ext_order pdf)

# run_sh(<prefix> <dir> <script> args...): runs the shell script with the program and the args
# as its positional parameters, in dir; sets <prefix>_rc, _out and _err.
function(run_sh prefix dir script)
  set(cmd)
  foreach(a IN LISTS ARGN)
    string(REPLACE "<sc>" "\\;" a "${a}")
    list(APPEND cmd "${a}")
  endforeach()
  execute_process(COMMAND sh -c "${script}" sh "${CLI}" ${cmd} WORKING_DIRECTORY "${dir}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
  set(${prefix}_out "${out}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
endfunction()

function(mode_of var path)
  execute_process(COMMAND stat -c %a "${path}" OUTPUT_VARIABLE m OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${var} "${m}" PARENT_SCOPE)
endfunction()

function(entries_of var dir)
  file(GLOB names RELATIVE "${dir}" "${dir}/*" "${dir}/.*")
  list(SORT names)
  set(${var} "${names}" PARENT_SCOPE)
endfunction()

# expect_failed(<what> <prefix> <dir> <file> <old sha> <reason>): exit 2 with one line naming the
# file and the reason; the file is as it was and is the only entry of its directory but for
# those listed after the reason.
function(expect_failed what prefix dir name sha reason)
  if(NOT "${${prefix}_rc}" STREQUAL "2" OR NOT "${${prefix}_err}" STREQUAL "plexaro-cli: cannot write ${name}: ${reason}\n")
    fail("${what}: exit ${${prefix}_rc}, stderr '${${prefix}_err}', not 'cannot write ${name}: ${reason}'")
  endif()
  file(SHA256 "${dir}/${name}" now)
  if(NOT now STREQUAL sha)
    fail("${what}: the old file was changed")
  endif()
  entries_of(names "${dir}")
  set(want ${name} ${ARGN})
  list(SORT want)
  if(NOT names STREQUAL want)
    fail("${what}: the directory holds '${names}', not '${want}'")
  endif()
endfunction()

# A file that stands in the way: old content of its own, private.
function(old_file path)
  file(WRITE "${path}" "the old file at ${path}, which a failed write must leave as it is\n")
  file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE)
endfunction()

# --- A size limit: every writer stops part way and says so --------------------------------
# No trap: the program itself must not let the limit's signal end it.
set(limited "ulimit -f 1; exec \"$@\"")
foreach(w IN LISTS writers)
  set(dir "${WORK}/limit_${w}")
  file(MAKE_DIRECTORY "${dir}")
  set(name "out.${ext_${w}}")
  old_file("${dir}/${name}")
  file(SHA256 "${dir}/${name}" sha)
  run_sh(r "${dir}" "${limited}" ${cmd_${w}} -o ${name})
  expect_failed("${w} under a size limit" r "${dir}" ${name} ${sha} "File too large")
  mode_of(m "${dir}/${name}")
  if(NOT m STREQUAL "600")
    fail("${w} under a size limit: the old file's mode became ${m}")
  endif()
endforeach()

# --- The folder's flush fails after the rename: the file is written, and the message says so --
foreach(w IN LISTS writers)
  set(dir "${WORK}/flush_${w}")
  file(MAKE_DIRECTORY "${dir}")
  set(name "out.${ext_${w}}")
  old_file("${dir}/${name}")
  file(SHA256 "${dir}/${name}" sha)
  # A sanitized program wants its runtime first; the preloaded fault comes before it.
  run_sh(r "${dir}" "ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" LD_PRELOAD=${FLUSH_FAULT} PLEXARO_FAIL_FOLDER_FLUSH=1 exec \"$@\""
    ${cmd_${w}} -o ${name})
  set(said "plexaro-cli: ${name} is written, but its folder could not be flushed to disk: Input/output error\n")
  if(NOT r_rc STREQUAL "2" OR NOT r_err STREQUAL said)
    fail("${w} with a folder that cannot be flushed: exit ${r_rc}, stderr '${r_err}', not '${said}'")
  endif()
  file(SHA256 "${dir}/${name}" now)
  entries_of(names "${dir}")
  if(now STREQUAL sha OR NOT names STREQUAL name)
    fail("${w} with a folder that cannot be flushed: the file is not the new one, or the folder holds '${names}'")
  endif()
endforeach()

# --- A nearly full small disk, mounted in a namespace of its own where that is allowed ------
# The script mounts the disk on $1, puts the old file $2 there as $3 and fills the disk up to
# $4 bytes of room, then runs the program; it prints the exit status, whether the file is as it
# was and the directory's entries, and leaves the message in the file err beside the disk.
set(full [=[
disk=$1; old=$2; name=$3; room=$4; shift 4
mount -t tmpfs -o size=256k plexaro-test "$disk" 2>/dev/null || { echo SKIP; exit 0; }
cp "$old" "$disk/$name" || exit 1
dd if=/dev/zero of="$disk/filler" bs=4096 2>/dev/null
truncate -s "-$room" "$disk/filler"
cd "$disk" && "$@" -o "$name" 2>"$disk.err"
echo "rc=$?"
cmp -s "$old" "$disk/$name" && echo same || echo changed
ls -A "$disk"
]=])
set(room_save 0)
set(room_png 4096)
set(room_svg 8192)
set(room_pdf 8192)
set(room_order 8192)
foreach(w IN LISTS writers)
  set(disk "${WORK}/disk_${w}")
  file(MAKE_DIRECTORY "${disk}")
  old_file("${WORK}/old_${w}")
  set(args)
  foreach(a IN LISTS cmd_${w})
    string(REPLACE "<sc>" "\\;" a "${a}")
    list(APPEND args "${a}")
  endforeach()
  # A user who may not mount may still have a user namespace of its own to mount in.
  foreach(userns "" -r)
    execute_process(COMMAND unshare ${userns} -m sh -c "${full}" sh "${disk}" "${WORK}/old_${w}" out.${ext_${w}}
      ${room_${w}} "${CLI}" ${args} WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(rc STREQUAL "0" AND NOT out MATCHES "SKIP")
      break()
    endif()
  endforeach()
  if(NOT rc STREQUAL "0" OR out MATCHES "SKIP")
    message(STATUS "${w}: no small disk can be mounted here; the full disk is not tried (${err})")
    continue()
  endif()
  file(READ "${disk}.err" message)
  if(NOT out STREQUAL "rc=2\nsame\nfiller\nout.${ext_${w}}\n" OR
     NOT message STREQUAL "plexaro-cli: cannot write out.${ext_${w}}: No space left on device\n")
    fail("${w} on a full disk: '${out}', stderr '${message}'")
  endif()
endforeach()

# --- The table of targets, for every writer ---------------------------------------------------
string(REPEAT "n" 251 long)
foreach(w IN LISTS writers)
  set(e ${ext_${w}})
  set(what "${w}")

  # A private file stays private.
  set(dir "${WORK}/t_${w}_private")
  file(MAKE_DIRECTORY "${dir}")
  old_file("${dir}/out.${e}")
  file(SHA256 "${dir}/out.${e}" sha)
  run_sh(r "${dir}" [["$@"]] ${cmd_${w}} -o out.${e})
  expect_ok(r "${what}: a private file")
  file(SHA256 "${dir}/out.${e}" now)
  mode_of(m "${dir}/out.${e}")
  entries_of(names "${dir}")
  if(now STREQUAL sha OR NOT m STREQUAL "600" OR NOT names STREQUAL "out.${e}")
    fail("${what}: a private file: mode ${m}, entries '${names}', replaced: ${now}")
  endif()

  # A link to a file, and a link to no file yet: the links stay, the files they name are written.
  set(dir "${WORK}/t_${w}_links")
  file(MAKE_DIRECTORY "${dir}/sub")
  old_file("${dir}/real.${e}")
  file(CREATE_LINK "real.${e}" "${dir}/link.${e}" SYMBOLIC)
  file(CREATE_LINK "sub/new.${e}" "${dir}/dangling.${e}" SYMBOLIC)
  file(SHA256 "${dir}/real.${e}" sha)
  foreach(link link dangling)
    run_sh(r "${dir}" [["$@"]] ${cmd_${w}} -o ${link}.${e})
    expect_ok(r "${what}: through the ${link} link")
    if(NOT IS_SYMLINK "${dir}/${link}.${e}")
      fail("${what}: the ${link} link was replaced by a file")
    endif()
  endforeach()
  file(SHA256 "${dir}/real.${e}" now)
  mode_of(m "${dir}/real.${e}")
  entries_of(names "${dir}")
  entries_of(sub "${dir}/sub")
  if(now STREQUAL sha OR NOT m STREQUAL "600" OR NOT EXISTS "${dir}/sub/new.${e}" OR NOT sub STREQUAL "new.${e}"
     OR NOT names STREQUAL "dangling.${e};link.${e};real.${e};sub")
    fail("${what}: through links: mode ${m}, entries '${names}' and '${sub}'")
  endif()

  # A read-only file is refused, by its permission bits, also for the superuser.
  set(dir "${WORK}/t_${w}_readonly")
  file(MAKE_DIRECTORY "${dir}")
  old_file("${dir}/ro.${e}")
  file(CHMOD "${dir}/ro.${e}" PERMISSIONS OWNER_READ GROUP_READ)
  file(SHA256 "${dir}/ro.${e}" sha)
  run_sh(r "${dir}" [["$@"]] ${cmd_${w}} -o ro.${e})
  expect_failed("${what}: a read-only file" r "${dir}" ro.${e} ${sha} "the file is read-only")

  # A named pipe is written in place, never replaced: with a reader it gets the bytes, without
  # one the write fails at once.
  set(dir "${WORK}/t_${w}_pipe")
  file(MAKE_DIRECTORY "${dir}")
  execute_process(COMMAND mkfifo "${dir}/pipe.${e}")
  run_sh(r "${dir}" [["$@"]] ${cmd_${w}} -o pipe.${e})
  if(NOT r_rc STREQUAL "2" OR NOT r_err STREQUAL "plexaro-cli: cannot write pipe.${e}: nothing reads from the named pipe\n")
    fail("${what}: a pipe nobody reads: exit ${r_rc}, stderr '${r_err}'")
  endif()
  # The reader is waiting for a writer before the program starts.
  set(read [=[
cat pipe.* > got & reader=$!
i=0; while [ $i -lt 200 ] && ! grep -q wait_for_partner /proc/$reader/wchan 2>/dev/null; do sleep 0.01; i=$((i+1)); done
"$@"; rc=$?; wait $reader; exit $rc
]=])
  run_sh(r "${dir}" "${read}" ${cmd_${w}} -o pipe.${e})
  expect_ok(r "${what}: a pipe with a reader")
  file(SIZE "${dir}/got" size)
  entries_of(names "${dir}")
  execute_process(COMMAND test -p "${dir}/pipe.${e}" RESULT_VARIABLE notpipe)
  if(size LESS 37 OR NOT names STREQUAL "got;pipe.${e}" OR NOT notpipe EQUAL 0)
    fail("${what}: a pipe with a reader: ${size} bytes read, entries '${names}'")
  endif()

  # A name as long as the system allows.
  set(dir "${WORK}/t_${w}_long")
  file(MAKE_DIRECTORY "${dir}")
  string(SUBSTRING "${long}.${e}" 0 255 name)
  foreach(round new replaced)
    run_sh(r "${dir}" [["$@"]] ${cmd_${w}} -o ${name})
    expect_ok(r "${what}: a 255-byte name, ${round}")
  endforeach()
  entries_of(names "${dir}")
  if(NOT names STREQUAL "${name}")
    fail("${what}: a 255-byte name: entries '${names}'")
  endif()
endforeach()

# A device is written in place, whoever runs the program: a full one says so. The superuser
# gets a node of its own, so that a fault cannot replace the system's /dev/full.
set(full_device /dev/full)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
  set(full_device "${WORK}/full.RUG")
  execute_process(COMMAND mknod "${full_device}" c 1 7 RESULT_VARIABLE made)
endif()
run_cli(r save -o ${full_device})
if(r_err MATCHES "Permission denied" AND uid STREQUAL "0")
  message(STATUS "devices cannot be opened under ${WORK}; the full device is not tried")
elseif(NOT r_rc STREQUAL "2" OR NOT r_err STREQUAL "plexaro-cli: cannot write ${full_device}: No space left on device\n")
  fail("save to a full device: exit ${r_rc}, stderr '${r_err}'")
endif()
execute_process(COMMAND test -c "${full_device}" RESULT_VARIABLE notdevice)
if(NOT notdevice EQUAL 0)
  fail("save to a full device replaced it")
endif()

# The standard output on a full device: every command that prints says why it could not, whether
# the output fails at the closing flush (a few lines) or long before it (the loops).
if(NOT EXISTS "${full_device}" OR r_err MATCHES "Permission denied")
  message(STATUS "no full device here; the standard output is not tried on one")
else()
  foreach(args "info" "loops" "table<sc>--multicolor<sc>100:7F0000" "materials<sc>--format<sc>json" "plan" "--version" "--help")
    string(REPLACE "<sc>" ";" args "${args}")
    execute_process(COMMAND ${CLI} ${args} WORKING_DIRECTORY "${WORK}" OUTPUT_FILE "${full_device}"
      RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc STREQUAL "2" OR NOT err STREQUAL "plexaro-cli: cannot write to the standard output: No space left on device\n")
      fail("${args} to a full standard output: exit ${rc}, stderr '${err}'")
    endif()
  endforeach()
endif()

# Control characters of names and arguments are shown escaped, never sent to the terminal.
string(ASCII 27 esc)
string(ASCII 11 vt)
string(ASCII 12 ff)
run_cli(r save -o "no${esc}[2J${vt}dir${ff}/x.RUG")
if(NOT r_rc STREQUAL "2" OR NOT r_err STREQUAL "plexaro-cli: cannot write no\\x1b[2J\\x0bdir\\x0c/x.RUG: No such file or directory\n")
  fail("a name with control characters: exit ${r_rc}, stderr '${r_err}'")
endif()
run_cli(r info --shape "${esc}]0;title${esc}\\")
if(NOT r_rc STREQUAL "2" OR NOT r_err MATCHES "^plexaro-cli: --shape: '\\\\x1b\\]0;title\\\\x1b\\\\' is not a shape")
  fail("an argument with control characters: exit ${r_rc}, stderr '${r_err}'")
endif()
