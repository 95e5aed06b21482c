#pragma once

#include "search/NameSearchEngine.h"

// The combination search as plainly written from its description: every stroke code from the first
// to the last of the accepted lengths is judged in turn, with the refusals, progress, stop, capacity
// question and status texts written out here. The engine's own search must add the same names in
// the same order, with the same feedback and result; tests and benchmarks compare them. Only the
// judgement of one code (evaluateCandidate) is the engine's.
class ReferenceCombinationSearch : public NameSearchEngine
{
public:
    using NameSearchEngine::NameSearchEngine;

    // Runs the conditions set last through the plain enumeration.
    ResultCode runReference();
    // The run's explanation and the names it kept, as the engine's getMessage and hitCount.
    const QString &referenceMessage() const { return m_referenceMessage; }
    int referenceHitCount() const { return m_referenceHits; }

private:
    ResultCode finish(int before, ResultCode code);

    QString m_referenceMessage;
    int m_referenceHits = 0;
};
