/*
 * Keeps one lazily filled set of streams for the module. Freeing empties the set but leaves it
 * usable, so the next request makes new streams, while references handed out earlier are dead.
 */
#include "display/entry/module_streams.h"

#include <memory>

#include "foundation/stream/print_stream.h"
#include "foundation/stream/stream.h"

namespace kes {

namespace {

struct ModuleStreams {
    std::unique_ptr<NullOutputStream> null;
    std::unique_ptr<PrintStream> print;
    /// Kept empty: nothing writes to a third stream, but freeing clears it with the others.
    std::unique_ptr<OutputStream> spare;
};

ModuleStreams& streams() {
    static ModuleStreams instance;
    return instance;
}

}  // namespace

OutputStream& moduleNullStream() {
    ModuleStreams& s = streams();
    if (!s.null) s.null = std::make_unique<NullOutputStream>();
    return *s.null;
}

PrintStream& modulePrintStream() {
    ModuleStreams& s = streams();
    // The print stream holds on to the null stream's address, so the null stream must exist first
    // and outlive it.
    if (!s.print) s.print = std::make_unique<PrintStream>(&moduleNullStream());
    return *s.print;
}

void freeModuleStreams() {
    ModuleStreams& s = streams();
    // Print goes before the null stream it was built over.
    s.print.reset();
    s.null.reset();
    s.spare.reset();
}

bool moduleStreamsExist() {
    const ModuleStreams& s = streams();
    return s.null || s.print || s.spare;
}

}  // namespace kes
