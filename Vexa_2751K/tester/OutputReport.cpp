/*
 * Writes a command into the report from byte 1, cut at 64 characters; byte 0 is never written.
 */
#include "OutputReport.h"

#include <algorithm>

namespace vexa::tester {

void OutputReport::setCommand(const QString& command)
{
    const qsizetype n = std::min<qsizetype>(command.size(), qsizetype(kSize - 1));
    for (qsizetype i = 0; i < n; ++i)
        m_bytes[size_t(i) + 1] = uint8_t(command[i].unicode() & 0xFF);
}

} // namespace vexa::tester
