#pragma once

// One include for the platform package's public names: identity, per-OS
// folders, sandbox permissions and native set-up. The program's own code
// includes the header of the module it needs instead.

#include "constants.h"
#include "paths.h"
