#ifndef TC_TESTS_SEEDEDCHOICES_H
#define TC_TESTS_SEEDEDCHOICES_H

#include "ChoiceSource.h"

#include <random>

namespace TreeReference {

/** Choices from a seeded generator: the same seed gives the same run on every machine. */
class SeededChoices : public ChoiceSource
{
public:
    explicit SeededChoices(quint32 seed) : m_engine(seed) {}

    quint32 below(quint32 bound) override
    {
        if (bound <= 1)
            return 0;
        // Plain modulo, not std::uniform_int_distribution, whose results
        // differ between standard libraries.
        return quint32(m_engine() % bound);
    }
    bool exhausted() const override { return false; }

private:
    std::mt19937 m_engine;
};

} // namespace TreeReference

#endif // TC_TESTS_SEEDEDCHOICES_H
