#pragma once
// Everything a host compiles against.

#include "figeng/display_record.h"
#include "figeng/entry.h"
#include "figeng/export.h"
#include "figeng/items.h"
#include "figeng/messages.h"
#include "figeng/records/attributes.h"
#include "figeng/records/chart.h"
#include "figeng/records/diagram.h"
#include "figeng/records/document.h"
#include "figeng/records/drawing.h"
#include "figeng/records/geometry.h"
#include "figeng/requests.h"
#include "figeng/version.h"
