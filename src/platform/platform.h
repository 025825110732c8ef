#pragma once

// One include for the platform package's public names (identity and per-OS
// folders; the sandbox-permission and native set-up modules belong here too
// once they exist). The program's own code includes the header of the module
// it needs instead.

#include "constants.h"
#include "paths.h"
