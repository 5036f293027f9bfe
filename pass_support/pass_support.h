// The whole pass support module: state, files, arena, environment and host helpers.
#pragma once

#include "pass_support/arena.h"
#include "pass_support/compiler_state.h"
#include "pass_support/environment.h"
#include "pass_support/files.h"
#include "pass_support/host.h"
