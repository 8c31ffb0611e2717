/*
 * Logs each bracket as a line without arguments, such as "beginSection()", and does not check that
 * begins and ends match.
 */
#include "support/recorders/document_recorder.h"

#include <string>

namespace figeng::testing {

void DocumentRecorder::beginDocument() { log.add("beginDocument"); }

void DocumentRecorder::beginSection() { log.add("beginSection"); }

void DocumentRecorder::endSection() { log.add("endSection"); }

void DocumentRecorder::endDocument() { log.add("endDocument"); }

}  // namespace figeng::testing
