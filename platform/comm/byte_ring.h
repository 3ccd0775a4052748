#pragma once
// A fixed-capacity FIFO of bytes; the device's input and output queues.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>

namespace platform {

class ByteRing {
public:
    explicit ByteRing(std::size_t capacity)
        : m_data(std::make_unique<char[]>(capacity)), m_capacity(capacity) {}

    std::size_t Size() const { return m_size; }
    std::size_t Free() const { return m_capacity - m_size; }
    bool Empty() const { return m_size == 0; }
    void Clear() { m_head = m_size = 0; }

    // Appends as much as fits; returns how much that was.
    std::size_t Push(const char* data, std::size_t count) {
        count = std::min(count, Free());
        std::size_t tail = (m_head + m_size) % m_capacity;
        std::size_t first = std::min(count, m_capacity - tail);
        std::memcpy(m_data.get() + tail, data, first);
        std::memcpy(m_data.get(), data + first, count - first);
        m_size += count;
        return count;
    }

    // Removes up to count bytes from the front into out.
    std::size_t Pop(char* out, std::size_t count) {
        count = std::min(count, m_size);
        std::size_t first = std::min(count, m_capacity - m_head);
        std::memcpy(out, m_data.get() + m_head, first);
        std::memcpy(out + first, m_data.get(), count - first);
        Drop(count);
        return count;
    }

    // The oldest bytes that lie in one piece, for handing to write().
    std::span<const char> Front() const {
        return {m_data.get() + m_head, std::min(m_size, m_capacity - m_head)};
    }

    // A new capacity, keeping what is queued (never less than that).
    void Resize(std::size_t capacity) {
        capacity = std::max({capacity, m_size, std::size_t{1}});
        auto data = std::make_unique<char[]>(capacity);
        const std::size_t size = m_size;
        Pop(data.get(), size);
        m_data = std::move(data);
        m_capacity = capacity;
        m_head = 0;
        m_size = size;
    }

    void Drop(std::size_t count) {
        count = std::min(count, m_size);
        m_head = (m_head + count) % m_capacity;
        m_size -= count;
    }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_capacity;
    std::size_t m_head = 0;
    std::size_t m_size = 0;
};

} // namespace platform
