#pragma once

class ResultReportExporter;

// The process-wide services built from the rest of the core: the report exporter that also keeps the
// kanji exclusions. They sit above every other folder of the core, so nothing below them reaches up
// to the stores they are made of. The feedback object every part of the core reports through is
// registered with AppEnvironment, at the bottom.
namespace AppServices {

// The process-wide report exporter and keeper of the kanji exclusions, created on the first call
// over the shared kanji dictionary; its report pages are removed when the process ends.
ResultReportExporter &getUserDictionaryService();

} // namespace AppServices
