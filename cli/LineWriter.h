#pragma once
// Output lines gathered into blocks of whole lines, each written in one go: a list of billions of
// lines is written at the speed of the disk, and a failed write is seen at the next block.

#include <cstddef>
#include <ostream>
#include <string>

class LineWriter
{
public:
    explicit LineWriter(std::ostream &out) : m_out(out) { m_block.reserve(kBlock + 256); }

    // Where the next lines go; put() after each line.
    [[nodiscard]] std::string &block() { return m_block; }
    // False when a block was written and the stream failed.
    [[nodiscard]] bool put() { return m_block.size() < kBlock || write(); }
    // Writes what is left and flushes; false when the stream failed.
    [[nodiscard]] bool finish() { return write() && m_out.flush(); }

private:
    static constexpr std::size_t kBlock = 1 << 16;

    bool write()
    {
        m_out.write(m_block.data(), std::streamsize(m_block.size()));
        m_block.clear();
        return bool(m_out);
    }

    std::ostream &m_out;
    std::string m_block;
};
