#ifndef TC_TESTS_CHOICESOURCE_H
#define TC_TESTS_CHOICESOURCE_H

#include <QtCore/QtGlobal>

namespace TreeReference {

/**
 * Where the differential runs take their random choices from: a seeded
 * generator in the QtTest, the fuzzer's input bytes in the fuzz target.
 */
class ChoiceSource
{
public:
    virtual ~ChoiceSource() = default;
    /** A number from 0 to @p bound - 1 (0 when @p bound is 0 or 1). */
    virtual quint32 below(quint32 bound) = 0;
    /** True once the source has nothing more to give (its answers are then all 0). */
    virtual bool exhausted() const = 0;

    bool chance(quint32 inHundred) { return below(100) < inHundred; }
};

} // namespace TreeReference

#endif // TC_TESTS_CHOICESOURCE_H
