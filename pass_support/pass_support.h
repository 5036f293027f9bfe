// The whole pass support module: state, files, arena, environment and host helpers.
//
//   compiler_state.h  the state record (state(), reset_state()), init_op_sys, init_globals,
//                     add_error_count, final_exit_status; the target description tables
//   files.h           file_open_read, file_open, file_create(_text), del_file, file_note_io,
//                     filename_default_ext, default_extension
//   arena.h           mem_malloc, mem_malloc4, mem_free, mem_pool_alloc (sticky mem_error)
//   environment.h     get_include_env, get_linker_env, next_include_dir
//   host.h            host_now (SOURCE_DATE_EPOCH aware), atomic_file_writer, write_file_atomic
//   input_file.h      read_input_file, read_input_descriptor (regular files, bounded)
#pragma once

#include "pass_support/arena.h"
#include "pass_support/compiler_state.h"
#include "pass_support/environment.h"
#include "pass_support/files.h"
#include "pass_support/host.h"
#include "pass_support/input_file.h"
