#pragma once

class KanjiSheetView;
class ResultReportExporter;
class UserKanjiExclusionFile;

// The process-wide services built from the rest of the core, each created on its first call: the
// report pages and the browser, the user's kanji exclusions, and what the kanji dictionary sheet
// shows. They sit above every other folder of the core, so nothing below them reaches up to the
// stores they are made of. The feedback object every part of the core reports through is registered
// with AppEnvironment, at the bottom.
namespace AppServices {

// The program's report pages and its outlet to the browser; the pages are removed when the process ends.
ResultReportExporter &reportExporter();
// The user's kanji exclusions, over the shared kanji dictionary.
UserKanjiExclusionFile &kanjiExclusions();
// What the kanji dictionary sheet shows, for the whole run.
KanjiSheetView &kanjiSheetView();

} // namespace AppServices
