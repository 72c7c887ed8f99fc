#pragma once

namespace vexa::cli {

struct Reading;

// The one place where a finished reading of the command line goes into the test history. False,
// after one error line, when a history was there to keep it and it was not kept.
bool keepInHistory(const Reading& reading);

} // namespace vexa::cli
