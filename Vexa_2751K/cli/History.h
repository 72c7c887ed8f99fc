#pragma once

namespace vexa::cli {

struct Reading;

// The one place where a finished reading of the command line goes into the test history.
void keepInHistory(const Reading& reading);

} // namespace vexa::cli
