// The screen layer in one include: panels, fields and forms, menus, list windows, file-select box.
#pragma once

#include "screenkit/file_select.h"
#include "screenkit/keys.h"
#include "screenkit/list_window.h"
#include "screenkit/menu.h"
#include "screenkit/panel.h"
#include "screenkit/panel_file.h"
#include "screenkit/screen.h"
