// The host includes this header on its own.
#include "figeng/messages.h"
