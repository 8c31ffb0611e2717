#pragma once
// The module's diagnostic streams: a stream that discards everything and a print stream over it,
// made on first use and freed whenever an engine goes away.

namespace kes {

class OutputStream;
class PrintStream;

OutputStream& moduleNullStream();
/// Makes the null stream first when it is missing.
PrintStream& modulePrintStream();
/// Deletes whichever streams exist.
void freeModuleStreams();
/// Whether any of the streams exists now.
bool moduleStreamsExist();

}  // namespace kes
