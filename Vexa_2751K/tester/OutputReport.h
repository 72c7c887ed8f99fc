#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace vexa::tester {

// The 65-byte output report buffer. Never cleared: a command overwrites bytes 1..L and
// leaves what earlier, longer commands wrote after it.
class OutputReport {
public:
    static constexpr size_t kSize = 65;

    // Copies the low 8 bits of each character into bytes 1, 2, 3 ... (at most 64 characters).
    void setCommand(const QString& command);
    const uint8_t* data() const { return m_bytes.data(); }
    uint8_t operator[](size_t i) const { return m_bytes[i]; }
    const std::array<uint8_t, kSize>& bytes() const { return m_bytes; }

private:
    std::array<uint8_t, kSize> m_bytes{};
};

} // namespace vexa::tester
