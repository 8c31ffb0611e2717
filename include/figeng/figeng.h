#pragma once
// Everything a host compiles against.

#include "figeng/display_record.h"
#include "figeng/entry.h"
#include "figeng/export.h"
#include "figeng/messages.h"
#include "figeng/requests.h"
