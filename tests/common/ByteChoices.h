#ifndef TC_TESTS_BYTECHOICES_H
#define TC_TESTS_BYTECHOICES_H

#include "ChoiceSource.h"

#include <cstddef>
#include <cstdint>

namespace TreeReference {

/**
 * Choices read from a fuzzer's input: one byte per choice of up to 256
 * values, two for larger ones. Once the input is used up every choice is 0.
 */
class ByteChoices : public ChoiceSource
{
public:
    ByteChoices(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    quint32 below(quint32 bound) override
    {
        if (bound <= 1)
            return 0;
        quint32 value = next();
        if (bound > 256)
            value = (value << 8) | next();
        return value % bound;
    }
    bool exhausted() const override { return m_position >= m_size; }

private:
    quint32 next() { return m_position < m_size ? m_data[m_position++] : 0; }

    const uint8_t *m_data;
    size_t m_size;
    size_t m_position = 0;
};

} // namespace TreeReference

#endif // TC_TESTS_BYTECHOICES_H
