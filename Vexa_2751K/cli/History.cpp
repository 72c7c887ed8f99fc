#include "History.h"

#include "TesterRun.h"

namespace vexa::cli {

void keepInHistory(const Reading&)
{
    // The test history (Vexa_2751K/history) is not part of this build yet; when it is, the
    // reading is saved here through the same call the window makes when a reading completes.
}

} // namespace vexa::cli
