#include "FlashSequence.h"

#include <algorithm>
#include <cstring>

namespace vexa::flash {

namespace {
// A write fails on a HID device only once it has gone: both ends read the same to the user.
const char* const kConnectionLost = "the connection to the tester was lost during the update";
} // namespace

bool FlashSequence::sendSync()
{
    // Each attempt starts as the program does: a retry must not send the bytes a failed
    // attempt left in the report. Within the attempt the report is never cleared again.
    m_flashReport.fill(0);
    // A late reply to an earlier attempt must not stand in for this attempt's first one.
    clearWait();
    m_updateFinished = false;
    m_lastPercent = 0;
    m_error = FlashError::None;
    return sendCommand(kSync);
}

void FlashSequence::start(const FirmwareImage& image)
{
    m_image = &image;
    m_sent = 0;
    m_error = FlashError::None;
    m_host.log("Sincronizamos");
    m_step = Step::WaitSync;
    advance();
}

void FlashSequence::replyArrived(const uint8_t* data, size_t size)
{
    // A reply too short to carry a code still ends a wait.
    m_replyCode = size >= 2 ? data[1] : 0xFF;
    m_replyArrived = true;
    if (!running() || m_step == Step::SendBlock)
        return;
    m_host.stopReplyTimer();
    advance();
}

void FlashSequence::timeout()
{
    if (!running())
        return;
    fail(FlashError::Timeout, "the tester did not answer in time");
}

void FlashSequence::deviceLost()
{
    if (!running())
        return;
    fail(FlashError::DeviceLost, kConnectionLost);
}

void FlashSequence::clearWait()
{
    m_replyArrived = false;
    m_replyCode = 255;
}

void FlashSequence::fail(FlashError error, const std::string& reason)
{
    m_host.stopReplyTimer();
    m_step = Step::Idle;
    m_error = error;
    m_image = nullptr;
    clearWait();
    m_host.flashFailed(reason);
}

bool FlashSequence::sendReport(bool queryLength)
{
    if (queryLength)
        m_reportLength = m_host.reportLength();
    const size_t length = size_t(std::clamp(m_reportLength, 0, int(kReportSize)));
    return m_host.writeReport(m_flashReport.data(), length);
}

bool FlashSequence::sendCommand(uint8_t code)
{
    m_flashReport[0] = 0;
    m_flashReport[1] = kLead;
    m_flashReport[2] = code;
    return sendReport(true);
}

bool FlashSequence::sendCommand(uint8_t code, uint32_t address, uint16_t count)
{
    m_flashReport[3] = uint8_t(address);
    m_flashReport[4] = uint8_t(address >> 8);
    m_flashReport[5] = uint8_t(address >> 16);
    m_flashReport[6] = uint8_t(address >> 24);
    m_flashReport[7] = uint8_t(count);
    m_flashReport[8] = uint8_t(count >> 8);
    return sendCommand(code);
}

void FlashSequence::updateProgress()
{
    const size_t total = m_image->DeviceImage.size();
    const int p = int((uint64_t(m_sent) * 100 + total - 1) / total);
    if (p > m_lastPercent) {
        m_lastPercent = p;
        m_host.showProgress(p);
    }
}

// Runs the steps until one has to wait for a reply that has not come yet.
void FlashSequence::advance()
{
    auto writeFailed = [this] { fail(FlashError::WriteFailed, kConnectionLost); };
    auto wait = [this](int ms) { m_host.startReplyTimer(ms); };
    while (running()) {
        switch (m_step) {
        case Step::Idle: return;
        case Step::WaitSync:
            if (!waitOver(kSync))
                return wait(m_timeouts.replyMs);
            clearWait();
            if (!sendCommand(kCommand01))
                return writeFailed();
            m_step = Step::WaitCommand01;
            break;
        case Step::WaitCommand01:
            if (!waitOver(kCommand01))
                return wait(m_timeouts.replyMs);
            clearWait();
            m_host.log("Borrando Memoria");
            m_host.showErasing();
            if (!sendCommand(kErase, kEraseAddress, kFullEraseCount))
                return writeFailed();
            m_step = Step::WaitErase;
            break;
        case Step::WaitErase:
            if (!waitOver(kErase))
                return wait(m_timeouts.eraseMs);
            m_host.log("Borrado");
            // The erase goes out a second time; the first reply still stands, so nothing is awaited.
            if (!sendReport(true))
                return writeFailed();
            m_host.log("Borrado");
            clearWait();
            m_host.log("Grabando");
            m_host.showSaving();
            m_sent = 0;
            m_step = Step::SendBlock;
            break;
        case Step::SendBlock: {
            const std::vector<uint8_t>& image = m_image->DeviceImage;
            if (m_sent >= image.size()) {
                m_host.log("Borrando Memoria redireccionamiento");
                if (!sendCommand(kErase, kEraseAddress, 1))
                    return writeFailed();
                m_step = Step::WaitRedirectErase;
                break;
            }
            if (!sendCommand(kWrite, uint32_t(m_sent / 3 * 2), uint16_t(kBlockSize)))
                return writeFailed();
            for (size_t r = 0; r < kReportsPerBlock; ++r) {
                std::memcpy(m_flashReport.data() + 1, image.data() + m_sent, 64);
                m_sent += 64;
                if (!sendReport(true))
                    return writeFailed();
                updateProgress();
            }
            m_step = Step::WaitBlock;
            break;
        }
        case Step::WaitBlock:
            if (!waitOver(kWrite))
                return wait(m_timeouts.replyMs);
            clearWait();
            m_step = Step::SendBlock;
            break;
        case Step::WaitRedirectErase:
            if (!waitOver(kErase))
                return wait(m_timeouts.eraseMs);
            clearWait();
            if (!sendCommand(kWrite, kRedirectAddress, uint16_t(kBlockSize)))
                return writeFailed();
            m_host.log("Grabando redireccionamiento");
            std::fill(m_flashReport.begin() + 1, m_flashReport.end(), uint8_t(0xFF));
            for (size_t r = 0; r + 1 < kReportsPerBlock; ++r) {
                if (!sendReport(false))
                    return writeFailed();
            }
            // The file's own first six bytes, not the fixed head of DeviceImage.
            for (size_t b = 0; b < 6; ++b)
                m_flashReport[1 + 58 + b] = m_image->rawAt(b);
            if (!sendReport(false))
                return writeFailed();
            m_host.log("Reseteando dispositivo");
            m_step = Step::WaitRedirectBlock;
            break;
        case Step::WaitRedirectBlock:
            if (!waitOver(kWrite))
                return wait(m_timeouts.replyMs);
            clearWait();
            m_updateFinished = true;
            m_step = Step::Idle;
            m_image = nullptr;
            // The device resets at once and leaves; a failed write here changes nothing.
            sendCommand(kReset);
            m_host.log("Dispositivo reseteado");
            m_host.flashFinished();
            return;
        }
    }
}

} // namespace vexa::flash
